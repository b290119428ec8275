<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Erreur lors de l'allocation de mémoire</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Chargement du fichier modèle</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Erreur lors du chargement du fichier modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>L'application est déjà en cours d'exécution !</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indice partiel</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Indice partiel att.</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Écart partiel</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Indice maxillaire</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Indice maxillaire att.</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Écart maxillaire</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Indice mandibulaire</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Indice mandibulaire att.</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Écart mandibulaire</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indice total</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Indice total att.</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Écart total</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indice mesuré</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indice attendu</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Supérieur mesuré</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Supérieur attendu</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Écart supérieur</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Inférieur mesuré</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Inférieur attendu</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Écart inférieur</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Rapport antérieur</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Espace maxillaire PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Espace maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Espace maxillaire CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Espace maxillaire total</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Largeur des dents maxillaires PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Largeur des dents maxillaires I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Largeur des dents maxillaires CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Largeur des dents maxillaires totale</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway maxillaire PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway maxillaire CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway maxillaire total</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Ajout / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Espace mandibulaire PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Espace mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Espace mandibulaire CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Espace mandibulaire total</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Largeur des dents mandibulaires PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Largeur des dents mandibulaires I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Largeur des dents mandibulaires CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Largeur des dents mandibulaires totale</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibulaire PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibulaire CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway mandibulaire total</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Maxillaire S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Maxillaire S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Maxillaire S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Maxillaire SOMME 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Maxillaire S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Maxillaire S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Maxillaire S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Maxillaire SOMME 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Dysharmonie maxillaire</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandibule S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandibule S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandibule S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandibule SOMME 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandibule S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandibule S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandibule S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandibule SOMME 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Dysharmonie mandibulaire</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Somme des incisives supérieures</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Maxillaire ant. mesuré</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Maxillaire ant. attendu</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Maxillaire ant. écart</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Maxillaire post. mesuré</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Maxillaire post. attendu</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Maxillaire post. écart</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandibule ant. mesurée</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandibule ant. attendue</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandibule ant. écart</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandibule post. mesurée</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandibule post. attendue</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandibule post. écart</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Somme des incisives inférieures</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxillaire droit mesuré</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Maxillaire droit attendu</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxillaire droit écart</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxillaire gauche mesuré</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Maxillaire gauche attendu</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxillaire gauche écart</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibule droite mesurée</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandibule droite attendue</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibule droite écart</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibule gauche mesurée</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandibule gauche attendue</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibule gauche écart</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxillaire mesuré</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxillaire attendu</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibule mesurée</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibule attendue</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDICE PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Enregistrer l&apos;analyse en PDF sous</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Patient&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>À_définir_dans_les_paramètres</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagittal</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Coronal</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Impossible d&apos;ouvrir le fichier de céphalométrie</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Veuillez saisir le nom complet du patient</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Impossible de terminer&#xa0;: tous les points n&apos;ont pas été placés</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Enregistrer le résultat</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Le fichier de résultat %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Fichier modèle</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Ouvrir le fichier de résultat</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Voulez-vous ouvrir le fichier de résultat&#xa0;?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Rapport chirurgical de céphalométrie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>angles</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Choisir une note</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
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
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>fichier DICOM illisible</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>ne contient aucune image</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>appartient à une autre série</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>image de %1 x %2 pixels, la série a %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>le fichier multi-images %1 est chargé seul</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>même position de coupe que %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>même numéro d&apos;instance que %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 fichier du dossier exclu du volume&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n fichier du dossier exclu du volume&#xa0;:</numerusform>
            <numerusform>%n fichiers du dossier exclus du volume&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  et %n autre</numerusform>
            <numerusform>  et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 fichier ne donne pas de position d&apos;image&#xa0;: les coupes sont triées par numéro d&apos;instance.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n fichier ne donne pas de position d&apos;image&#xa0;: les coupes sont triées par numéro d&apos;instance.</numerusform>
            <numerusform>%n fichiers ne donnent pas de position d&apos;image&#xa0;: les coupes sont triées par numéro d&apos;instance.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Tous les fichiers donnent la même position d&apos;image&#xa0;: les coupes sont triées par numéro d&apos;instance.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Les coupes ne sont pas espacées régulièrement (de %1 à %2 mm)&#xa0;; le volume utilise %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>le certificat du serveur n&apos;est pas approuvé</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>le certificat du serveur est destiné à un autre nom d&apos;hôte</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>le certificat du serveur a expiré</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>le serveur ne propose pas de connexion chiffrée</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>la réponse du serveur n&apos;est pas une réponse FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>La bibliothèque réseau libcurl n&apos;a pas pu être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>La recherche nécessiterait %1 étapes de calcul, plus que %2. Choisissez moins d&apos;étapes ou moins d&apos;axes.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Recherche de la meilleure occlusion...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Vérification des collisions
entre les dents</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calcul des étapes du set-up...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Vérification des zones de sécurité...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Impossible d&apos;aligner le pilier sélectionné&#xa0;: l&apos;angle du segment supérieur serait trop ouvert</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Dent&#xa0;: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantôme)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Génération du XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calcul de l&apos;occlusion...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calcul des collisions...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Suppression de l&apos;objet</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachement</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>La coupe n&apos;a pas pu fermer la surface de coupe de chaque modèle&#xa0;: certaines pièces restent ouvertes.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Vérification des collisions entre les dents</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Division de l&apos;objet...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcul des distances du set-up</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Condyle droit</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Condyle gauche</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Point incisif</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Détection des contours...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentation des dents...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Ajout des cônes...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distance entre les points %1 et %2 est de
    %3 mm sur la première étude comparée
    %4 mm sur la deuxième étude comparée

Vérifiez que les points sont placés correctement</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distance entre les points %1 et %2 est de
    %3 mm sur le modèle Mivo
    %4 mm sur les données volumiques (fichiers DICOM)

Vérifiez que les points sont placés correctement</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Points suspects</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>points placés autour de la dent %1&#xa0;: seulement %2&#xa0;; placez-en au moins 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>le contour de la dent %1 est vide&#xa0;; sélectionnez de nouveau la dent</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>le contour de la dent %1 ne passe pas par les points placés autour d&apos;elle&#xa0;; déplacez-les sur la gencive autour de la couronne</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>le contour de la dent %1 n&apos;entoure pas les points placés autour d&apos;elle</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>le contour de la dent %1 entoure aussi la dent %2&#xa0;; placez les points de la dent %1 entre les deux dents</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>aucune couronne ne se trouve à l&apos;intérieur du contour de la dent %1&#xa0;; placez les points autour du collet de la couronne</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>la découpe de la dent %1 ne se referme pas autour de sa couronne&#xa0;; vérifiez son contour</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>supérieure</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>inférieure</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>le contour de la dent %1 longe le bord du scan&#xa0;; placez-le sur la gencive à l&apos;intérieur du scan</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>l&apos;arcade n&apos;a pas pu être découpée le long du contour de la dent %1&#xa0;; vérifiez qu&apos;il entoure le collet de la couronne</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Les faces de «&#xa0;%1&#xa0;» ont des orientations contradictoires sur %2 arêtes, impossibles à accorder (surface à une seule face). Les découpes, le comblement des trous et les opérations booléennes peuvent y échouer.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>la gencive restant là où le trou de %1 rejoint celui de sa voisine se recoupe elle-même&#xa0;; placez les points de %1 entre les dents un peu plus loin de ceux de la voisine</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>le scan de l&apos;arcade %1 se recoupe lui-même au niveau de %2, et avec lui la gencive restant après la découpe&#xa0;; les dents sont découpées</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>dent&#xa0;: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Les trous n&apos;ont pas pu être comblés.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Mémoire insuffisante pour combler les trous de ce modèle.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Le trou est trop grand pour être comblé. Les unités du modèle sont-elles des millimètres&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n arête resterait ouverte</numerusform>
            <numerusform>%n arêtes resteraient ouvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n arête serait partagée par plus de deux faces</numerusform>
            <numerusform>%n arêtes seraient partagées par plus de deux faces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>la surface se croiserait elle-même en %n face</numerusform>
            <numerusform>la surface se croiserait elle-même en %n faces</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Les trous n&apos;ont pas pu être comblés&#xa0;: %1. Le modèle est resté inchangé.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>tout patch posé sur le bord du trou traverserait le modèle</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>le trou de %1 arêtes en (%2, %3, %4) mm&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>%1 trous sur %2 ont été comblés. Non comblés&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Les trous n&apos;ont pas pu être comblés&#xa0;: %1 Le modèle est resté inchangé.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>le patch sur un bord de %1 arêtes couvrirait %2 mm², plus du double des %3 mm² que délimite son bord</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>le patch sur un bord de %1 arêtes dépasserait son bord de %2 mm, alors que celui-ci mesure %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>L&apos;étude n&apos;a pas de fiche médicale.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>L&apos;étude n&apos;a pas de dossier patient.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>La fiche médicale n&apos;a pas de nom de fichier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Le fichier %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Le générateur PDF pour %1 n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>La page %1 de la fiche médicale n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>La fiche médicale n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>La fiche médicale n&apos;a pas pu être écrite dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Créer un nouvel implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifier l&apos;implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;entretien</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Impossible d&apos;enregistrer le fichier d&apos;entretien</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de traitement</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Création de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>L&apos;objet 3D aurait plus de %1 triangles. Essayez une qualité plus basse ou un seuil plus élevé.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Aucun volume à partir duquel créer un objet 3D.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Les couches du volume n&apos;ont pas la même taille.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Mémoire insuffisante. Essayez une qualité plus basse.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>La création de l&apos;objet 3D a été annulée.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Aucune partie du volume ne dépasse le seuil.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Au seuil %1, la surface serait le bord du volume lui-même et non une structure à l&apos;intérieur. Choisissez un seuil plus élevé.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Le fichier est trop volumineux pour être un fichier macro&#xa0;: %1 octets (au plus %2 octets).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Ce n&apos;est pas un fichier macro</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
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
        <translation>Erreur lors de l&apos;allocation de mémoire</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Chargement du fichier modèle</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Erreur lors du chargement du fichier modèle</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importer des fichiers DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Fichiers DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Le fichier sélectionné n&apos;est pas un fichier DICOM valide</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient&#xa0;: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Voulez-vous importer tous les fichiers du dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>%1 fichiers DICOM trouvés</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Chargement des DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Erreur lors du chargement du ou des fichiers DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Avertissement de chargement</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 fichiers sont endommagés et ont été remplacés.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Fusion des dents supérieures</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Fusion des dents inférieures</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Fiche médicale</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Gouttières</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulateur</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Ouvrir un fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Fichiers d&apos;articulateur (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Chargement du fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Erreur lors du chargement du fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>L&apos;arcade supérieure n&apos;a pas pu être fusionnée&#xa0;: l&apos;opération booléenne a échoué sur %1. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>L&apos;arcade inférieure n&apos;a pas pu être fusionnée&#xa0;: l&apos;opération booléenne a échoué sur %1. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Fichiers modèle (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Aucun objet trouvé</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import d&apos;attachement</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Sélectionner la dent support</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Vue implant</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Choisir un fichier de céphalométrie</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Fichiers de céphalométrie (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Une céphalométrie portant ce nom existe déjà. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Fichier de céphalométrie (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Voulez-vous supprimer cette céphalométrie&#xa0;? Cette action est irréversible&#xa0;!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Charger un fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Fichiers d&apos;étude (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Chargement du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Erreur lors du chargement du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Impossible d&apos;ajouter d&apos;autres modèles à ce cas</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Charger un fichier modèle</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Préparation des modèles semi-pro...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1&#xa0;: la segmentation automatique est impossible.
Essayez de définir manuellement les contours des dents.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1&#xa0;: la segmentation des dents est terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentation des dents par lot</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Ces fichiers ont été ignorés, leur fichier de sortie existe déjà&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Créer un conteneur de disque</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Choisir le dossier du conteneur CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Fichiers ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>etude.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Enregistrement de l&apos;étude</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Création du fichier ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Erreur lors de la création du fichier ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;export</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;export du fichier</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Le modèle a été modifié.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Enregistrer le fichier modèle sous</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Fichier modèle (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier modèle</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Fichiers modèle (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Enregistrement du fichier modèle</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Enregistrement de l&apos;étude</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Ce fichier sera enregistré sur votre ordinateur. Il ne sera pas modifié sur le serveur de Kambrio.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Rapport du guide de forage</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Rapport du guide chirurgical</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Vue d&apos;ensemble du cas</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nom du patient&#xa0;: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Numéro de dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Modifications verticales (y) par rapport au plan de Francfort</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valeurs positives vers coronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Modifications sagittales (z) par rapport au plan frontal</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valeurs positives vers l&apos;avant)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Modifications transversales (x) par rapport au plan sagittal médian</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valeurs positives vers la gauche)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distances verticales (y) par rapport au plan de Francfort</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distances sagittales (z) par rapport au plan frontal</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distances transversales (x) par rapport au plan sagittal médian</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implants</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Guide de forage</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Propriétés de l&apos;implant</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Affiche ou masque la barre d&apos;outils des propriétés de l&apos;implant</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importer le fichier STL maxillaire</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importer le fichier STL mandibulaire</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importer un fichier STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importer un fichier radiographique</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Fichiers STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Import du fichier STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Erreur lors de l&apos;import du fichier STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Courriel au laboratoire</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Le modèle a été envoyé, mais le courriel informant le laboratoire n&apos;est pas parti&#xa0;: %1

Renvoyer le courriel&#xa0;?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>les paramètres de messagerie du laboratoire sont incomplets</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Nom du fichier modèle à envoyer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export du fichier STL à envoyer...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Envoi de fichier</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objet exporté. N&apos;éteignez pas l&apos;ordinateur avant l&apos;affichage du message suivant.
Veuillez consulter votre messagerie dans l&apos;heure qui suit</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Envoi du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Le modèle a été envoyé avec succès.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Saisissez l&apos;ID CLIENT auquel envoyer ce modèle&#xa0;: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Envoi du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Générer le XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importer une céphalométrie</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Supprimer la céphalométrie</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Fermer le fichier modèle</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Ouvrir une étude</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Ouvrir une étude pour comparaison</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exporter les objets visibles séparément</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Afficher le volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Afficher le contour</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Afficher les plans</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Volume en haute qualité</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Afficher la MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Afficher les objets 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Afficher l&apos;occlusion</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Mettre à jour l&apos;occlusion</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Afficher les collisions</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Afficher les contacts occlusaux</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vue DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vue panoramique</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Six vues</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vues personnalisées</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vue de superposition</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Une vue</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Quatre vues</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Deux vues</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vue d&apos;occlusion</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Pivoter l&apos;objet</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Déplacer l&apos;objet</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Redimensionner l&apos;objet</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Déplacer le pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Choisir un point</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Afficher/masquer tous les onglets</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Onglets par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Inverser droite et gauche des DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Inverser haut et bas des DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Inverser avant et arrière des DICOM</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Créer un objet 3D à partir du volume</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Ouvrir un fichier modèle pour comparaison</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Charger un attachement</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Fusionner les objets supérieurs</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Fusionner les objets inférieurs</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Fusionner les objets supérieurs de la vue</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Fusionner les objets inférieurs de la vue</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Enregistrer le fichier modèle</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Masquer les socles</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Masquer le côté gauche</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Masquer le côté droit</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vue en perspective</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vue stéréo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Afficher le maxillaire</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Afficher la mandibule</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Afficher les deux arcades</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Coupe par le plan courant</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Coupe inverse</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Réinitialiser la coupe</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Mesure point à plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Mesure de segment</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Mesure par point de référence</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Projeter sur le plan</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Imprimer les mesures</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Déplacer le plan courant vers l&apos;avant (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Déplacer le plan courant vers l&apos;avant (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Déplacer le plan courant vers l&apos;arrière (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Déplacer le plan courant vers l&apos;arrière (+0,1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Imprimer la vue</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Imprimer la vue (fond blanc)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Imprimer la vue de face du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Imprimer la vue gauche du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Imprimer la vue droite du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Imprimer la vue de dessus du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Imprimer la vue de dessous du modèle 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Imprimer l&apos;occlusion</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informations sur le modèle</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Verrouiller l&apos;étude</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Vue seule</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes les vues</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Ouvrir le modèle suivant</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Envoyer le modèle</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superposer les modèles</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annuler la superposition</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Set-up semi-automatique</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Charger un cube</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Charger une sphère</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Charger un ovale</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Charger un trapèze</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Position finale</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Objet 3D</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcades</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Panneaux</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Thèmes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Tailles des attachements</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objets 3D</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Indice PAR segment supérieur droit&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Indice PAR segment antérieur supérieur&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Indice PAR segment supérieur gauche&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Indice PAR segment inférieur droit&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Indice PAR segment antérieur inférieur&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Indice PAR segment inférieur gauche&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Indice PAR occlusion vestibulaire droite&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Indice PAR surplomb&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Indice PAR recouvrement&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Indice PAR ligne médiane&#xa0;:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Indice PAR occlusion vestibulaire gauche&#xa0;:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Dent 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Dent 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Dent 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Dent 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Dent 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Dent 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Dent 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Dent 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Dent 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Dent 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Dent 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Dent 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Dent 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Dent 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Dent 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Dent 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Dent 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Dent 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Dent 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Dent 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Dent 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Dent 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Dent 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Dent 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Dent 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Dent 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Dent 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Dent 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Dent 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Dent 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Dent 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Dent 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Largeurs mésio-distales des dents&#xa0;:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Hauteurs mésio-distales des dents&#xa0;:</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Segment 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Segment 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Segment 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Segment 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Segment 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Segment 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Segment 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Segment 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Segment 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Segment 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Segment 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Segment 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Segment 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Segment 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Segment 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Segment 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Segment S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Segment S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Segment S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Segment S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Segment S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Segment S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Segment S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Segment S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Segment S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Segment S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Mesure 16 À 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Mesure 14 À 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Mesure 36 À 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Mesure 34 À 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Mesure Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Première barre d&apos;outils</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Deuxième barre d&apos;outils</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Troisième barre d&apos;outils</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Ce document est issu d&apos;un cas patient créé dans le logiciel %1 à partir des informations saisies par un utilisateur de ce logiciel. L&apos;utilisateur du logiciel %1 est seul responsable du cas patient ainsi que de l&apos;exactitude, de l&apos;exhaustivité et de la pertinence de toutes les informations saisies. Ce document ne constitue pas un avis de %1 et/ou de ses sociétés affiliées et partenaires, dans un cas particulier ou général, et ne remplace pas le diagnostic d&apos;un spécialiste dentaire dûment qualifié. %1 et ses sociétés affiliées &amp; partenaires excluent donc expressément toute responsabilité pour les dommages directs, consécutifs, accessoires, indirects, punitifs ou autres résultant de ce document ou en lien avec celui-ci, ou de toute erreur ou lacune dans les informations saisies dans le logiciel %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Référence client</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>créateurs de</translation>
    </message>
    <message>
        <source>view</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modèle 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Occlusion du modèle</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Mesures du modèle</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Remplacement d&apos;objet</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Sélectionner un objet</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l&apos;import</translation>
    </message>
    <message>
        <source>Roruro</source>
        <translation>Roruro</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N° SS&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID clinique&#xa0;:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Date du scan&#xa0;:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PATIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Enregistrer le PDF sous</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calcul du stripping</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Commande passée avec succès.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Erreur de création de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Plage du volume </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Mémoire insuffisante. Essayez une qualité plus basse.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Impossible d&apos;ouvrir le fichier image sélectionné</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Ouvrir la fenêtre de gestion</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Compte</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Rétablir les types d&apos;objets des tissus mous</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exporter les attachements</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Charger un attachement</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Remplacer l&apos;objet</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Charger une sphère</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Générer un PDF avec six vues</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importer une céphalométrie</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Supprimer la céphalométrie</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Inverser haut et bas des DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Inverser avant et arrière des DICOM</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Afficher la MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Détecter les collisions</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Le nombre maximal d&apos;attachements est atteint pour %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOCOLE DE FORAGE</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diamètre de l&apos;implant</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Hauteur de l&apos;implant</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diamètre de l&apos;outil</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Hauteur jusqu&apos;à la butée</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton indice total&#xa0;: %1 %, attendu&#xa0;: %2 %, écart&#xa0;: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton indice partiel&#xa0;: %1 %, attendu&#xa0;: %2 %, écart&#xa0;: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström maxillaire S1&#xa0;: %1 mm, S2&#xa0;: %2 mm, S3&#xa0;: %3 mm, S4&#xa0;: %4 mm, S5&#xa0;: %5 mm, S6&#xa0;: %6 mm, dysharmonie&#xa0;: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandibule S1&#xa0;: %1 mm, S2&#xa0;: %2 mm, S3&#xa0;: %3 mm, S4&#xa0;: %4 mm, S5&#xa0;: %5 mm, S6&#xa0;: %6 mm, dysharmonie&#xa0;: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn&#xa0;: %1 %, attendu&#xa0;: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn maxillaire mesuré&#xa0;: %1 mm, attendu&#xa0;: %2 mm, écart&#xa0;: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandibule mesurée&#xa0;: %1 mm, attendue&#xa0;: %2 mm, écart&#xa0;: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus maxillaire attendu&#xa0;: %1 mm, mandibule attendue&#xa0;: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus écart maxillaire&#xa0;: %1 mm, écart mandibulaire&#xa0;: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich maxillaire attendu&#xa0;: %1 mm, côté gauche mesuré&#xa0;: %2 mm, écart côté gauche&#xa0;: %3 mm, côté droit mesuré&#xa0;: %4 mm, écart côté droit&#xa0;: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandibule attendue&#xa0;: %1 mm, côté gauche mesuré&#xa0;: %2 mm, écart côté gauche&#xa0;: %3 mm, côté droit mesuré&#xa0;: %4 mm, écart côté droit&#xa0;: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont somme des incisives supérieures&#xa0;: %1 mm, largeur antérieure attendue&#xa0;: %2 mm, largeur postérieure attendue&#xa0;: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont maxillaire écart de largeur antérieure&#xa0;: %1 mm, écart de largeur postérieure&#xa0;: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont mandibule écart de largeur antérieure&#xa0;: %1 mm, écart de largeur postérieure&#xa0;: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Rapport antérieur&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Somme de l&apos;indice PAR&#xa0;:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Fichiers de modèle (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Fichiers de maillage (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Fichiers OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Fichiers PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Fichiers VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Rien de l&apos;arcade supérieure n&apos;est affiché&#xa0;: affichez son modèle, ses dents ou ses attachements pour les fusionner.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Rien de l&apos;arcade inférieure n&apos;est affiché&#xa0;: affichez son modèle, ses dents ou ses attachements pour les fusionner.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Il n&apos;y a aucun objet visible à exporter.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Les modèles du jeu de modèles %1 ont été remplacés. Les vues affichent le jeu de modèles %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Ouvrez d&apos;abord une étude contenant des modèles.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Seuil de la surface (%1 à %2)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Commandé</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>En attente d&apos;examen</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>En cours d&apos;examen</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>En attente de votre vérification</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Compte utilisateur</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Serveur indisponible</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Serveur disponible</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Connexion réussie&#xa0;!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Vous êtes maintenant connecté.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Numéro du patient</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modèles 3D</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Statut du modèle</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Gouttières</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Erreur de sélection</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Veuillez sélectionner un modèle à télécharger</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Fichiers Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Le modèle n&apos;a pas été téléchargé correctement.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Modèles de gouttières</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Modèle en lecture seule</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Ce modèle sera téléchargé en lecture seule.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Ce nom de fichier ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Veuillez sélectionner un modèle à accepter</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Vous ne pouvez pas accepter une commande déjà acceptée. Envoyez à nouveau ce modèle pour lancer une nouvelle commande ou contactez Kambrio pour régulariser cette commande</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>L&apos;acceptation de ce modèle lance une commande de gouttières chez Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Voulez-vous vraiment accepter&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1&#xa0;: %2&#xa0;; le fichier local n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Supérieure</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inférieure</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Modifier les étapes de l&apos;arcade</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Choisissez les lignes où chaque arcade avance</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Modifier les étapes de la dent</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Choisissez les lignes où la dent sélectionnée avance</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Calculer les distances</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Enregistrer les étapes des gouttières en diagramme PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calcul des distances des gouttières</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Enregistrer le fichier PDF sous</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramme.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nom et date</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nom du cas&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Aucune géométrie chargée</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Aucune gouttière</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Aucune dent</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Aucun set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Calcul de l&apos;étape %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Calcul de l&apos;étape supérieure %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Calcul de l&apos;étape inférieure %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Calcul du stripping pour 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Largeur %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu inférieur</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu supérieur</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segment (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Hauteur %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indice mesuré</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indice attendu</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Incisives supérieures mesurées</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Incisives supérieures attendues</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Incisives supérieures écart</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Incisives inférieures mesurées</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Incisives inférieures attendues</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Incisives inférieures écart</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indice partiel</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Indice partiel attendu</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Écart partiel</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Somme des six supérieures</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Six inférieures attendues</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Excès des six inférieures</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Somme des six inférieures</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Six supérieures attendues</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Excès des six supérieures</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indice total</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Indice total attendu</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Écart total</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Somme des douze supérieures</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Douze inférieures attendues</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Excès des douze inférieures</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Somme des douze inférieures</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Douze supérieures attendues</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Excès des douze supérieures</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Rapport antérieur</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Espace maxillaire PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Espace maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Espace maxillaire CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Espace maxillaire total</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway maxillaire PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway maxillaire CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Leeway maxillaire total</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Ajout / stripping maxillaire</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Espace mandibulaire PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Espace mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Espace mandibulaire CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Espace mandibulaire total</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibulaire PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibulaire CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Leeway mandibulaire total</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Ajout / stripping mandibulaire</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Largeur des dents maxillaires PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Largeur des dents maxillaires I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Largeur des dents maxillaires CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Largeur totale des dents maxillaires</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Largeur des dents mandibulaires PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Largeur des dents mandibulaires I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Largeur des dents mandibulaires CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Largeur totale des dents mandibulaires</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Somme des incisives supérieures (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Maxillaire antérieur mesuré</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Largeur antérieure attendue</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Écart maxillaire antérieur</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Maxillaire postérieur mesuré</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Largeur postérieure attendue</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Écart maxillaire postérieur</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Mandibule antérieure mesurée</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Écart mandibulaire antérieur</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Mandibule postérieure mesurée</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Écart mandibulaire postérieur</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxillaire droit mesuré</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxillaire droit écart</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxillaire gauche mesuré</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxillaire gauche écart</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Supérieur attendu (droite)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Supérieur attendu (gauche)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibule droite mesurée</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibule droite écart</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibule gauche mesurée</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibule gauche écart</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Inférieur attendu (droite)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Inférieur attendu (gauche)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Somme des incisives inférieures</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxillaire attendu</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Écart maxillaire</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxillaire mesuré</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibule attendue</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Écart mandibulaire</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibule mesurée</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Angle 16-23</source>
        <translation>Angle 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Angle 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Différence 36/46 BC à 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Axe depuis la grille</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nouvel axe</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>dy</source>
        <translation>dy</translation>
    </message>
    <message>
        <source>x1</source>
        <translation>x1</translation>
    </message>
    <message>
        <source>y1</source>
        <translation>y1</translation>
    </message>
    <message>
        <source>z1</source>
        <translation>z1</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>y2</source>
        <translation>y2</translation>
    </message>
    <message>
        <source>z2</source>
        <translation>z2</translation>
    </message>
    <message>
        <source>Spatial</source>
        <translation>Spatial</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Selon la grille</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Segment supérieur droit</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Segment antérieur supérieur</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Segment supérieur gauche</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Segment inférieur droit</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Segment antérieur inférieur</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Segment inférieur gauche</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Occlusion vestibulaire droite</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Ligne médiane</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Occlusion vestibulaire gauche</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop petite&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop grande&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop petite&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop grande&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop petite&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop grande&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop petite&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop grande&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Analyse partielle&#xa0;:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Analyse totale&#xa0;:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Pour commencer l&apos;analyse, sélectionnez une dent dans l&apos;onglet Analyse.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Segment (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Segment (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Segment (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Segment (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Segment (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Segment (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Segment (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Segment (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Segment (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Segment (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Segment (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Segment (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Segment (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Segment (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Segment (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Segment (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Segment (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Segment (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Segment (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Segment (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Segment (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Segment (33-34)</translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation>%1 somme S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 somme S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 dysharmonie</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norme</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 tolérance</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Résultat de l&apos;analyse</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Segmentation semi-automatique</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Segmentation manuelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>La segmentation automatique est impossible pour ce modèle.
Essayez de définir manuellement les contours des dents.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Choisissez le mode de segmentation.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Les dents sont découpées.
 Allez dans «&#xa0;Segmentation des dents&#xa0;» pour ajouter les cônes.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>La segmentation des dents est terminée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Mesures des brackets</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>D2</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Couleur de la grille</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Arcade maxillaire</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Mesures de l&apos;arcade maxillaire</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Arcade mandibulaire</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Mesures de l&apos;arcade mandibulaire</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Mesure active</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Axe de symétrie</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symétrie maxillaire gauche</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symétrie maxillaire droite</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symétrie mandibulaire gauche</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symétrie mandibulaire droite</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Plan horizontal actif</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Plan sagittal actif</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Plan frontal actif</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Points de contour des dents</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Contours de dents non terminés</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Contours des dents</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Axe de la dent</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Arcade maxillaire 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Arcade mandibulaire 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Points de l&apos;arcade 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Points de l&apos;arcade 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Arc de brackets jaune</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Arc de brackets bleu</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Arc de brackets rouge</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachement</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Point de pression</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Autres éléments</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gencive</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annuler </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Rétablir les valeurs par défaut </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Taille maximale des images ajoutées (en pixels)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Ne pas recadrer les images</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Ne pas appliquer aux radiographies</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format de numérotation des dents&#xa0;:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Écart des yeux en mode stéréo (en mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valeur maximale du rouge en mode stéréo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valeur maximale du cyan en mode stéréo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotation initiale des vues sagittales (en degrés)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Pas de décalage en mode post-positionnement</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>N&apos;autoriser qu&apos;une seule instance de l&apos;application</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Afficher le repère</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exporter les mesures et analyses en fichier XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Toujours exporter les statistiques d&apos;occlusion en fichier XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Afficher les plans à la fin des mesures</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Créer les segments de l&apos;indice PAR à partir des mesures des dents</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Afficher les modèles brillants</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Afficher les astuces</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Définir le widget personnalisé au démarrage</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Activer le mode widget personnalisé</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Activer le mode onglets</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Afficher les informations sur la nouvelle version au démarrage</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Hauteur des incisives</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Pas de rotation (en degrés)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Pas de translation (en mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplicateur du mouvement des tissus mous</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Taille du plan de mesure</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Transparence du plan de mesure</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Taille des points de mesure</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Afficher uniquement le contour des implants</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Déplacer et pivoter les implants dans la vue 3D</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Afficher les informations d&apos;import DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Taille du plan</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Toujours ouvrir les modèles depuis ce chemin</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Sélectionner  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Utiliser l&apos;adresse de mise à jour</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Chemins</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Grille plan XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Grille plan YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Grille plan ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Afficher la grille au démarrage</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Première étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Deuxième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Troisième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Quatrième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Cinquième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Utiliser cette étiquette</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Hôte FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Port FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Utilisateur FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Mot de passe FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Autoriser le FTP non chiffré si le serveur ne propose pas TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Attention&#xa0;: sans TLS, le mot de passe FTP, les noms des patients et les études circulent en clair et peuvent être lus en chemin.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Gérer les dossiers FTP du laboratoire</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Hôte du service du laboratoire</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Hôte SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Utilisateur SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Mot de passe SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Boîte mail des commandes</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Hôte de mise à jour</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Boîte mail des commentaires</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Hôte SMTP des commentaires</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Mot de passe SMTP des commentaires</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Certificats système uniquement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Autorité de certification du laboratoire</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certificats (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Aucun certificat ne peut être lu dans ce fichier&#xa0;; il ne sera pas approuvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n certificat approuvé en plus de ceux du système.</numerusform>
            <numerusform>%n certificats approuvés en plus de ceux du système.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoire</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Os </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Arcades maxillaires</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Arcades mandibulaires</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Choisir l&apos;icône à étiqueter</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zone de sécurité est inférieure à la valeur sûre (%1 mm). Nous déconseillons de l&apos;utiliser. Voulez-vous quand même continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Redémarrez l&apos;application pour appliquer les paramètres</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Valeurs des dents</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Formes d&apos;arcade</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Afficher les brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Afficher les arcades</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Calculer le début et la fin des arcades</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Forme d&apos;arcade</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Début de découpe</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Fin de découpe</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Rotation X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Rotation Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Rotation Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Position Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Décalage du point médian</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Afficher Bolton</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Longueur d&apos;arcade</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Largeurs des dents</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Largeur 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Largeur 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NON DÉFINI)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The arches already begin and end at the outermost contact points of the teeth (or no tooth has both contact points): nothing was changed.</source>
        <translation>Les arcades commencent et finissent déjà aux points de contact les plus extérieurs des dents (ou aucune dent n&apos;a ses deux points de contact)&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animation de l&apos;articulateur virtuel</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Propulsion</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation autour des condyles</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation autour du condyle droit</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation autour du condyle gauche</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Examen sur articulateur</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Aller-retour</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calculer l&apos;occlusion</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Modification de l&apos;attachement</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Choix de l&apos;attachement</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>En retrait</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Choisir le type</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Choisir la forme</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Choisir la taille</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Vestibulaire</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Autoriser le mouvement libre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Mesures des brackets</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>D2</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Position du bracket</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Pas de déplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Pas de rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotation antihoraire</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Jeu de brackets</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Choisir le jeu de brackets</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Retirer les brackets</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Copier les positions depuis...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotation auto du modèle</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Bracket&#xa0;:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque&#xa0;:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Utiliser le bracket</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Distance au bord&#xa0;:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulation&#xa0;:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Distance au précédent&#xa0;:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Affinage activé</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Position de la coupe&#xa0;:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Distance au bord&#xa0;:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Mesures des brackets</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Accepter et arcs</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Accepter les brackets supérieurs</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Accepter les brackets inférieurs</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets sur les arcs</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Mettre sur l&apos;arc, vérifier les collisions</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Mettre sur l&apos;arc, réinitialiser les positions</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Liste des brackets utilisés</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Liste du catalogue</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Envoyer le modèle au serveur&#xa0;!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Générer le XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annuler l&apos;acceptation</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Affinage désactivé</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Annuler l&apos;acceptation des brackets supérieurs</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Annuler l&apos;acceptation des brackets inférieurs</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (droite)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (gauche)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Les bibliothèques de brackets ne sont pas installées. L&apos;IPA ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Les dents n&apos;ont pas de mesures. L&apos;IPA ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Choisir le jeu de brackets pour&#xa0;:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Remplacer le bracket sur&#xa0;:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Position du bracket&#xa0;: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Enregistrer le XML des brackets sous</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Impossible de placer les brackets sur l&apos;arc inférieur, car cet arc n&apos;a pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Impossible de placer les brackets sur l&apos;arc supérieur, car cet arc n&apos;a pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Impossible de placer les brackets sur les arcs, car ces arcs n&apos;ont pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Impossible de placer les brackets sur l&apos;arc</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Vérification des collisions entre les dents</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Copier les positions</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copier depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket utilisé dans ce cas&#xa0;:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Résultats céphalométriques</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Résultats dans un fichier</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Réinitialiser tous les points</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Afficher le nom des points</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Afficher l&apos;image d&apos;aide</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Tracer les tissus mous</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Effacer les tissus mous</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Ligne d&apos;aide</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Taille des points</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Taille des étiquettes</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Lignes d&apos;aide</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Déplacer le long de la ligne d&apos;aide</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>À comparer</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Tissus mous</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Comparer les valeurs</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Rapport chirurgical</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Choisissez le premier point de calibrage</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Choisissez le second point de calibrage</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Modifier le nom de la ligne</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Création de la céphalométrie</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Modifier la céphalométrie</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Impossible de faire une céphalométrie sans image céphalométrique définie.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Voulez-vous calibrer l&apos;image&#xa0;? Sans calibrage, les résultats linéaires de l&apos;analyse ne seront pas disponibles</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Voulez-vous écraser la céphalométrie existante réalisée sur cette image&#xa0;?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Impossible de charger le fichier de céphalométrie</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Impossible de charger la céphalométrie&#xa0;: fichier XML non valide</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Voulez-vous ajouter une image des résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Saisissez le nom de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>L&apos;image céphalométrique n&apos;est pas définie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Impossible de terminer&#xa0;: tous les points n&apos;ont pas été placés</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Ce jeu de modèles n&apos;a pas d&apos;images. La radiographie céphalométrique se trouve dans le jeu de modèles %1 : choisissez ce jeu pour la tracer.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Ce jeu de modèles n&apos;a pas d&apos;images. Les images se trouvent dans le jeu de modèles %1 : choisissez ce jeu, ou ajoutez la radiographie à celui-ci dans le panneau Images.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Ce jeu de modèles n&apos;a pas d&apos;images. Ajoutez d&apos;abord la radiographie dans le panneau Images.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Choisissez le premier point</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Choisissez le second point</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Choisissez le type de fonction</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distance point-point</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distance point-ligne</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distance ligne-ligne</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Angle par 3 points</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Angle entre 2 lignes</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distance point-point sur un plan</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Distance signée point-point sur un plan avec point de référence</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Angle signé par 3 points</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Distance signée point-ligne</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Différence de longueur des segments</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Somme de fonctions</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nom du point</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Projeter le point sur la ligne</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Point milieu</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Ligne sécante</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Pivoter le point</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Masquer ce point</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Enregistrer le point</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Supprimer le point sélectionné</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nom de la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole&#xa0;:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendiculaire au premier point</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Ne pas terminer la ligne au premier point</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendiculaire au second point</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Ne pas terminer la ligne au second point</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallèle à X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallèle à Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Masquer cette ligne</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Enregistrer la ligne</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Supprimer la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nom de la fonction</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Choisir le 1er argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Choisir le 2e argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Choisir le 3e argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Choisir le 4e argument</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Valeur standard</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Sens de l&apos;angle droit</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Ajouter une fonction</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Enregistrer la fonction</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Supprimer la fonction sélectionnée</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Afficher tous les points</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Ajouter une image d&apos;aide</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Liste des points&#xa0;:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Point préc.</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Point suiv.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Modifier le nom de l&apos;analyse</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Modifier les points</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Modifier les lignes</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Modifier les fonctions</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Modifier les images d&apos;aide</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Droite par défaut</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Gauche par défaut</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Russe par défaut</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Fichiers image (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Enregistrer le XML de céphalométrie sous</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Choisir un point</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Choisir une ligne</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Choisir une fonction</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Le type de fonction n&apos;est pas choisi</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Erreur d&apos;enregistrement de la fonction</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Les arguments de la fonction ne peuvent pas être identiques</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Les arguments de la fonction ne sont pas choisis</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Erreur d&apos;ajout de la fonction</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Le nom de la fonction est vide</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Le symbole de la fonction est vide</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Ce nom de fonction existe déjà</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Ce symbole de fonction existe déjà</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>L&apos;écart de la fonction est mal défini. Il doit être un nombre différent de 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Enregistrer la fonction comme nouvelle</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Choisissez le point à projeter</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Choisissez la ligne de projection</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Choisissez le point à pivoter</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Choisissez le point central</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Choisissez le centre de rotation</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Choisissez le point à pivoter</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Choisissez la ligne de projection</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Choisissez le point à projeter</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Choisissez le premier point du milieu</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Choisissez le second point du milieu</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Choisissez la première ligne sécante</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Choisissez la seconde ligne sécante</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Les lignes ne peuvent pas être identiques</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Erreur d&apos;ajout du point</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Le nom du point est vide</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Le symbole du point est vide</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Ce nom de point existe déjà</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Ce symbole de point existe déjà</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Enregistrer le point comme nouveau</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Erreur de suppression du point</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Le point est utilisé dans une fonction&#xa0;!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Erreur d&apos;ajout de la ligne</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Veuillez sélectionner les points de la ligne</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Les points de la ligne doivent être différents</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Le nom de la ligne est vide</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Le symbole de la ligne est vide</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Ce symbole de ligne existe déjà</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Une ligne passant par ces points existe déjà&#xa0;: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Enregistrer la ligne comme nouvelle</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Ce nom de ligne existe déjà</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Choisir les modèles à superposer</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Premier modèle</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Second modèle</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Compte client</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Suffixe du code</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Nom affiché</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachements</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Masquer la gencive</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcades</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets sur les arcs</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Dent sélectionnée seule</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Contours seuls</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Mettre à jour l&apos;occlusion</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Second point pivot</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Restriction de mouvement</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Charger un attachement</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Charger un attachement négatif</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachement du catalogue</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Masquer les attachements</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Masquer les attachements négatifs</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Masquer les autres attachements</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Collisions</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Pénétration</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Lancez la segmentation&#xa0;: le modèle est analysé et vous choisissez le mode.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Arcade inférieure&#xa0;: placez au moins quatre points autour de chaque dent inférieure, puis cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Arcade supérieure&#xa0;: vérifiez les contours&#xa0;; créez ou placez à nouveau ceux qui manquent.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Arcade inférieure&#xa0;: vérifiez les contours&#xa0;; créez ou placez à nouveau ceux qui manquent.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Arcade supérieure&#xa0;: réglez le cône de chaque dent.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Arcade inférieure&#xa0;: réglez le cône de chaque dent.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Les dents sont découpées. Cliquez sur Suivant pour préparer le set-up.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Arcade supérieure&#xa0;: sélectionnez une dent et placez au moins quatre points autour&#xa0;; puis la dent suivante. Cliquez sur Suivant une fois terminé.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Annuler la segmentation</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Sélectionnez une dent ci-dessus, puis faites un clic droit sur au moins quatre points de la gencive autour d&apos;elle. Un point peut être déplacé avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Supprimer le contour</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Points du contour qui suivent un point déplacé de chaque côté</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Créer un contour</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Accepter les contours</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Trouver les contours</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Taille du cône</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Rotation du cône</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Pour modifier l&apos;axe d&apos;une dent, sélectionnez-la dans l&apos;onglet Contour.
Ajoutez ensuite les cônes.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Pour définir les contours, sélectionnez une dent dans l&apos;onglet Contour.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Pour modifier l&apos;axe d&apos;une dent, sélectionnez-la dans l&apos;onglet Contour.
Découpez ensuite les dents.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Créer les gouttières</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Étapes des gouttières de la position initiale à la position finale</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Créer selon les positions</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Étapes des gouttières passant par chaque position entre la position initiale et la finale</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Étapes requises</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Plus grand déplacement entre deux étapes requises</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Plus grande rotation entre deux étapes requises</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Calculer les étapes</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Étape requise précédente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Étape requise suivante</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import d&apos;attachement</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Sélectionner la dent support</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Fichiers modèle (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Aucun objet trouvé</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Impossible de placer les brackets sur l&apos;arc</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Impossible de placer les brackets sur l&apos;arc inférieur, car cet arc n&apos;a pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Impossible de placer les brackets sur l&apos;arc supérieur, car cet arc n&apos;a pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Impossible de placer les brackets sur les arcs, car ces arcs n&apos;ont pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Échec de la segmentation des dents&#xa0;!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Aucun contour</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Veuillez définir au moins un contour</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Veuillez vérifier les contours sur&#xa0;: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcul des distances du set-up</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Veuillez placer plus de points.
Échec de la création du contour&#xa0;! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Tous les contours sont acceptés&#xa0;!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tous les contours sont prêts&#xa0;!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Créez au moins 1 contour</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Après acceptation des contours existants, vous ne pourrez plus en définir d&apos;autres&#xa0;!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>La recherche des contours est impossible pour ce modèle.
Essayez le mode manuel.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>La recherche des contours est terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>La segmentation des dents est terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Sélection&#xa0;: AUCUNE</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Position finale</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Étape de la dent sélectionnée</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Ajouter une position</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Nouvelle position à partir des dents dans leur état actuel</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up depuis l&apos;arcade</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up depuis les brackets</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up depuis l&apos;arcade 3D</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Distances entre les dents</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Arcades</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>Min. [mm]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>Max. [mm]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>Rotation [°]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Étapes des gouttières</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Déplacement max. [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Rotation max. [°]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Arcade supérieure seule</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Arcade inférieure seule</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Afficher les courbes</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Courbes en portée globale</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Simuler les tissus mous</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Position de la dent depuis le set-up</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Position de la dent depuis le modèle</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Sélection&#xa0;: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Image superposée au set-up</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Masque...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Plus près</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Plus loin</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Incliner avec la vue</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Clic droit pour placer un point. Cliquez sur un point avec le bouton gauche et faites-le glisser pour le déplacer.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Zoomez avec la molette de la souris</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Réinitialiser les points</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copier la disposition</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Renommer la disposition</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Arcade supérieure seule&#xa0;: %1 étapes</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Arcade inférieure seule&#xa0;: %1 étapes</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Les deux&#xa0;: %1 étapes</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Position initiale supérieure</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Position initiale inférieure</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Position de la gouttière supérieure - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Position de la gouttière inférieure - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Aucune dent ne bouge entre la position initiale et la position finale&#xa0;: il n&apos;y a aucune étape de gouttière à créer. Choisissez d&apos;abord la position finale du set-up.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Définir une note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Définir une image</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Définir la note la plus récente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Définir la note la plus ancienne</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Définir un modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Ajouter un point panoramique</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Créer la vue panoramique</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Ajouter un point avant</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Ajouter un point après</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Supprimer tous les points</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Supprimer le point du nerf</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Ajouter un point du nerf avant</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Ajouter un point du nerf après</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 vues</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 vues</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Ajuster la vue</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Aucun volume chargé</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnostic posé par&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Si la croissance du patient est terminée</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSTIC - Corriger la position des incisives et attendre la puberté</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problèmes d&apos;occlusion</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Antéro-postérieur</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Type d&apos;anomalie</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Classe I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Classe II, div. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Classe II, div. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Classe III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>squelettique</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentaire</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Occlusion croisée</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asymétrie squelettique</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asymétrie dentaire</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Béance</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Occlusion croisée antérieure/postérieure</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Béance antérieure</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Dents temporaires présentes</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Éruption ectopique</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Dents surnuméraires</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Éruption dentaire retardée</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylose des molaires temporaires</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastème</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposition</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Défaut primaire d&apos;éruption</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Déplacement dentaire traumatique</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Agénésie de dents permanentes</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Encombrement</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Brackets seuls</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>anomalie squelettique</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>anomalie dentaire</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Adulte</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Pathologie associée</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Traitement orthodontique</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Dispositifs complémentaires</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Ne pas traiter</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Traitement ortho/paro/prothèse/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Traitement chirurgical nécessaire</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Traitement orthodontique (camouflage)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Fin de croissance</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Pathologies associées</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Dispositifs complémentaires</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Efficacité du traitement</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Traitement orthopédique</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problème de croissance</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Traitement préliminaire</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Surveillance puis traitement</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Maxillaire étroit</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Pas d&apos;effet orthopédique</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Âge du patient</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Âge &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Âge 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Âge &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Classe 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Pendant la puberté</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Puberté passée</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Classe 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Correction de l&apos;occlusion croisée antérieure</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx ou Mn</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Âge &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Âge &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Anomalie familiale&#xa0;?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Anomalie dans la famille</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Pas d&apos;anomalie dans la famille</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Face courte / face longue</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Traiter </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Puberté</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>adulte</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Croissance du patient terminée</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Pathologies associées (ex. paro, ATM, nombreuses dents absentes, autres) nécessitant un traitement spécialisé</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>La croissance influe sur les effets du traitement</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Chirurgie nécessaire</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Traitement orthodontique avec dispositifs complémentaires (camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Traitement orthopédique / fonctionnel nécessaire</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>La croissance rend le traitement difficile</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Traitement initial / limité recommandé</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Surveillance puis traitement orthodontique</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Surveillance puis traitement orthodontique (éventuellement camouflage)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Anomalies de classe 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Anomalies de classe 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Supraclusion/face courte, béance/face longue</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Effet orthopédique nécessaire</translation>
    </message>
    <message>
        <source>&lt;11</source>
        <translation>&lt;11</translation>
    </message>
    <message>
        <source>11-15</source>
        <translation>11-15</translation>
    </message>
    <message>
        <source>&gt;15</source>
        <translation>&gt;15</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>L&apos;anomalie concerne&#xa0;:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Mn</translation>
    </message>
    <message>
        <source>&lt;10</source>
        <translation>&lt;10</translation>
    </message>
    <message>
        <source>&gt;10</source>
        <translation>&gt;10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Quelqu&apos;un dans la famille a-t-il eu une anomalie similaire&#xa0;?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patient en cours de puberté</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberté passée</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camouflage possible&#xa0;?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Patient avant ou en début de puberté&#xa0;?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Masque facial</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Plaques de Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Antécédents</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Âge&#xa0;: &lt; 11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plaque amovible</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Âge&#xa0;: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implants palatins</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Âge&#xa0;: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>L&apos;âge n&apos;est pas déterminant</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TRAITER</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NE PAS TRAITER</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NE PAS TRAITER par dispositif</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NE PAS TRAITER pour le moment</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSTIC - attendre la puberté</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSTIC - chirurgie</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSTIC - traitement de camouflage</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSTIC - traitement pour corriger l&apos;occlusion croisée antérieure</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Examen clinique</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Élocution</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proportions du visage</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Sourire gingival</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Pendant le sourire</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Corridors buccaux</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Amplitude des mouvements mandibulaires</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proportions des dents</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Morphologie gingivale</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Hygiène bucco-dentaire</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Hygiène professionnelle</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Traitements médicaux nécessaires</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Inflammations</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Autres remarques</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Radiographies</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Inflammation</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Céphalogramme</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Radiographies dentaires</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Articulations temporo-mandibulaires</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Bouche fermée</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Bouche ouverte</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomographie volumique</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrect</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Élocution correcte</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Élocution incorrecte</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Pendant le sourire, la lèvre couvre-t-elle trop les incisives supérieures&#xa0;?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Dans la norme</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitée</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gencive correcte</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gencive incorrecte</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - mauvaise</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - bonne</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Une hygiène professionnelle est-elle nécessaire&#xa0;?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivite</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontite</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Autres remarques&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Guide de forage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informations patient</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>J&apos;ai créé la courbe panoramique</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implants maxillaires</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Guide de forage</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Choisir la région</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Hauteur supplémentaire</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Avec douilles</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Base pleine</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserts</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Diamètre de l&apos;insert</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Hauteur de l&apos;insert jusqu&apos;à la butée</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implants</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Piliers</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Douilles</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Nous avons remarqué que&#xa0;:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Les nerfs ne sont pas créés</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Les nerfs sont masqués</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Les implants sont masqués</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Voulez-vous quand même créer le guide de forage&#xa0;?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Créer le guide de forage</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Vérification des zones de sécurité</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Veuillez vérifier la distance entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Erreur lors de la création du guide de forage</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Un problème est survenu lors de la création de certaines parties du guide de forage</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Entretien - LECTURE SEULE</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Date de l&apos;entretien&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Gestion FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Outils FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Actualiser le dossier principal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Bloquer le fichier modèle</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Bloquer et télécharger le fichier modèle</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Débloquer le fichier modèle sélectionné</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Supprimer ce fichier</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Création de dossier</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nom du dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Ouvrir le modèle</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Voulez-vous ouvrir le modèle téléchargé&#xa0;?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOQUÉ pour le client</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Envoyé au client pour vérification</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Envoyé par le client</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accepté par le client</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Prédéfini&#xa0;:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Plage complète</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Os</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tissus mous</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Voies aériennes</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Créer un objet 3D</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Créer un masque</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Créer un masque vide</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Ajouter des points au masque</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Retirer des points du masque</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Aucun masque</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Plage du volume </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Création de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Mémoire insuffisante. Essayez une qualité plus basse.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Erreur de création de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Mémoire insuffisante. Voulez-vous effacer l&apos;historique d&apos;annulation et réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Renommer le masque</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Outil de meilleure occlusion</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Trouver la meilleure occlusion pour l&apos;objet</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Translation selon X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Translation selon Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Translation selon Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotation autour de X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotation autour de Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotation autour de Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Utiliser la translation pour les calculs</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Pas (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Utiliser la rotation pour les calculs</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Pas (degrés)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Étapes de calcul requises&#xa0;: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Définir une note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Définir une image</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Définir la note la plus récente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Définir la note la plus ancienne</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Définir la distance minimale de la dent</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Définir le stripping mésial de la dent</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Définir le stripping distal de la dent</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Définir la distance minimale de la dent</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance&#xa0;:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Définir le stripping distal de la dent (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping&#xa0;:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Définir le stripping mésial de la dent (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Définir un modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Plans de la grille</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>YZ</source>
        <translation>YZ</translation>
    </message>
    <message>
        <source>ZX</source>
        <translation>ZX</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Rotation (degrés)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Tuteurs</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Type de pièce d&apos;identité</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Numéro de pièce d&apos;identité</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Ajouter un tuteur</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmer la sortie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Carte d&apos;identité</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Permis de conduire</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Prénom&#xa0;: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Nom&#xa0;: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL&#xa0;: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Type de pièce d&apos;identité&#xa0;: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Quel type&#xa0;: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Numéro de pièce d&apos;identité&#xa0;: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Numéro de téléphone&#xa0;: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail&#xa0;: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Remplir le formulaire</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Veuillez remplir les champs obligatoires</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Erreur d&apos;e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;adresse e-mail est incorrecte. Vérifiez-la et saisissez-la à nouveau</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Champ vide</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Voulez-vous ajouter le tuteur sans e-mail&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Ouvrir des fichiers DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Charger un fichier modèle</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Supprimer les socles</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Supprimer les objets masqués</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusion</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Diviser l&apos;objet</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Ouvrez la série CBCT et réglez la fenêtre d&apos;image.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Réglez la fenêtre du volume pour que l&apos;os soit visible.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Os</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Chargez les modèles des arcades et orientez-les.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modèles</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Affichez une arcade et supprimez les objets inutiles.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Objets</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Tracez une ligne autour du modèle et découpez son socle.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Socles</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Vérifiez les modèles dans les quatre vues.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Vues</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Vérifiez l&apos;occlusion des modèles.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Occlusion</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Superposez les modèles au volume CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Superposition</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Divisez les objets en leurs parties.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Division</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Boîte d&apos;harmonie</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Comment ajouter un nouveau modèle&#xa0;?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Ajouter uniquement le modèle 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Le fusionner avec un autre modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diamètre de l&apos;implant</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Longueur de l&apos;implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Angle du pilier</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Rotation du pilier</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Hauteur gingivale</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Hauteur de la couronne</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Pilier de référence</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Aligner le pilier</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Deux cylindres</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Douille de guidage à deux cylindres</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Distance des cylindres</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Diamètre intérieur de la douille</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Longueur de la douille</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Rotation de la douille</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Hauteur de la douille au-dessus de l&apos;implant</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Exporter les pièces du guide</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;implant sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Vérification des zones de sécurité</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Veuillez vérifier la distance entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;export</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;export du fichier</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Le dossier d&apos;envoi %1 est absent ou n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Objets exportés&#xa0;: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Envoi de fichier</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objets exportés. N&apos;éteignez pas l&apos;ordinateur avant l&apos;affichage du message suivant.
Veuillez consulter votre messagerie dans l&apos;heure qui suit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Suivre l&apos;implant sélectionné</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Décalage le long de l&apos;implant</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Créateur d&apos;implants</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Afficher toutes les couches</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Couche de l&apos;implant</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Nombre de segments</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Décalage de la couche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Veuillez saisir le nom du fabricant.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Veuillez saisir le nom de la gamme.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Veuillez saisir le nom de l&apos;implant.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>L&apos;implant «&#xa0;%1 - %2 - %3&#xa0;» existe déjà dans la bibliothèque d&apos;implants&#xa0;!
Veuillez changer le nom de l&apos;implant.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>L&apos;implant doit avoir au moins un segment.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Dessin de l&apos;implant</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Hauteur totale</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Ajouter un wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Utiliser l&apos;implant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;implant sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>%1 implants importés. %2 implants ignorés. %3 implants écrasés.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Bibliothèque d&apos;implants (*.il);;Bibliothèque d&apos;implants (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import terminé avec succès</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import d&apos;implants</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Aucun implant n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;import</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Erreur lors de l&apos;import de la bibliothèque</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>%1 implants trouvés, prêts à être importés</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exporter la bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Exporter uniquement les implants sélectionnés [Oui] ou tous les implants [Non]&#xa0;?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Bibliothèque d&apos;implants (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Erreur lors de l&apos;export de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Verrouiller les implants</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Protéger les implants du modèle contre tout déplacement par un mot de passe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implants</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Piliers</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserts</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Douilles</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Zones de sécurité</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Verrouiller / déverrouiller le mouvement</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Définir comme maxillaire</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Définir comme mandibulaire</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Définir comme implant de référence</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Aligner sur l&apos;implant de référence</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Définir comme pilier de référence</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Aligner le pilier sur le pilier de référence</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Verrouillage des implants</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Les implants sont déjà verrouillés&#xa0;!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Les scan bodies trouvés seront ajoutés à la bibliothèque de scan bodies et leurs fichiers retirés du dossier de données. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Implant plus étroit</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Implant plus large</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Implant plus court</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Implant plus long</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Rétrécir</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Élargir</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Raccourcir</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Allonger</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importer des scan bodies</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifier l&apos;implant</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Exporter les inserts et les douilles</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Remplacer l&apos;implant</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importer l&apos;implant dans la bibliothèque</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Ajouter un scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Supprimer le scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Afficher les piliers</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Hauteur gingivale</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Hauteur de la couronne</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Afficher les scan bodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Échec de la génération de l&apos;implant&#xa0;!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Un implant portant ce nom existe déjà. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Fichiers STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Enregistrer l&apos;insert sous</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Enregistrer la douille sous</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>douille.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 scan bodies trouvés, prêts à être importés</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;import</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Erreur lors de l&apos;import des scan bodies</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import terminé avec succès</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 scan bodies importés.
%2 scan bodies ignorés.
%3 scan bodies écrasés.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Options d&apos;import de la bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Écraser la bibliothèque (supprimer la bibliothèque actuelle et importer la nouvelle)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Compléter la bibliothèque (écraser les implants existants)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Compléter la bibliothèque (ignorer les implants existants)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Options d&apos;import de la bibliothèque de scan bodies</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Écraser la bibliothèque (supprimer la bibliothèque actuelle et importer la nouvelle)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Compléter la bibliothèque (écraser les scan bodies existants)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Compléter la bibliothèque (ignorer les scan bodies existants)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Questionnaires</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Démarrer l&apos;entretien</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nouveau questionnaire</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Questionnaires remplis</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Entretiens du praticien</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Nouvel entretien du praticien</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Plans de traitement</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Nouveau plan de traitement</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Nouveau diagnostic</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nouvel entretien</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nom de l&apos;entretien&#xa0;:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Ajouter une question</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Enregistrer la question</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Réponse type</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Monter la question</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Descendre la question</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Enregistrer la question comme nouvelle</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Erreur d&apos;ajout de la question</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>La question est vide</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Erreur d&apos;enregistrement de la question</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Erreur de création</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Le nom est vide</translation>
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
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Verrouillé par mot de passe</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Verrouillage pour la session en cours</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Mouvements des implants</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Mouvements des objets</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Groupement des objets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Informations de verrouillage de l&apos;étude</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Mesure par macro-programme</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nom de la macro-mesure</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Macro-mesure</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Mesure du surplomb</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Mesure du recouvrement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Coupe par le plan courant</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Coupe inverse</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Réinitialiser la coupe</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Mesure de segment</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Mesure de l&apos;aire d&apos;un segment</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Mesure point à plan</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Mesure par point de référence</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Ligne guide</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Continuer la sélection</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Terminer la sélection</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Afficher la coupe</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Supprimer les mesures visibles</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Projeter la mesure sélectionnée</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Projeter toutes les mesures</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Ne projeter aucune mesure</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Supprimer le plan</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Supprimer les plans visibles</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Aligner la vue sur le plan</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Supprimer la ligne guide</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Supprimer les lignes guides visibles</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Ajouter une macro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importer une macro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exporter la macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Supprimer la macro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Ajouter une mesure</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Modifier le nom et le type</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Mettre à jour la position</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Effacer les points</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Plans, coupes et mesures</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Macro-programmes</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Afficher les brackets</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Plans de coordonnées</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Lignes guides</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Macro-mesures</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Ajouter une nouvelle macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nom de la macro&#xa0;:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Macro-programme</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MenageModelWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Cette opération supprimera toutes les notes et photos. Voulez-vous continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Somme de contrôle introuvable</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Détails de la somme de contrôle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Compteur de modifications</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Signature numérique</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informations sur le modèle</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Le modèle est d&apos;origine</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Le modèle a été modifié</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Jeu de mouvements</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Choisir le jeu de mouvements</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Jeu de mouvements %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotation auto du modèle</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Utiliser l&apos;appareil</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Distance au bord&#xa0;:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulation&#xa0;:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Distance du bracket au bord&#xa0;:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annuler l&apos;acceptation</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Les bibliothèques de mouvements ne sont pas installées. Le mouvement ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Les dents n&apos;ont pas de mesures. Le mouvement ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Choisir le jeu de mouvements pour&#xa0;:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Remplacer le mouvement sur&#xa0;:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Position du mouvement&#xa0;: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informations sur la note</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Ajouter une zone de note</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Effacer la zone de note</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Imprimer la note sélectionnée</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Imprimer toutes les notes</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Enregistrer la note sélectionnée</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Enregistrer toutes les notes</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Afficher uniquement les notes du modèle actif</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Notes de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Notes de consultation</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Choisir le dossier des notes</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Contenu de la note</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Note du praticien</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notes du dossier du modèle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Impossible d&apos;imprimer les notes</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Enregistrer les notes en TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné en écriture</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Pièce jointe PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Voulez-vous supprimer cette pièce jointe&#xa0;? Cette opération est irréversible&#xa0;!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Choisir le dossier des notes</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Note sélectionnée</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Utiliser les transformations autour du point pivot</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Créer un groupe à partir des objets visibles</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intra-oral</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Trouver la meilleure occlusion</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Verrouillage des mouvements des objets</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Les mouvements des objets sont déjà verrouillés&#xa0;!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Verrouillage du groupement des objets</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Le groupement des objets est déjà verrouillé&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export du fichier STL à envoyer...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Envoi de fichier</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objet exporté. N&apos;éteignez pas l&apos;ordinateur avant l&apos;affichage du message suivant.
Veuillez consulter votre messagerie dans l&apos;heure qui suit</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;export</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;export du fichier</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Confirmer l&apos;envoi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Veuillez confirmer que vous souhaitez envoyer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Renommer l&apos;objet</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nom de l&apos;objet&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Surface&#xa0;:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Nombre de faces&#xa0;:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exporter l&apos;objet</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Fichiers STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Export du fichier STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Erreur de découpe</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Erreur lors de la découpe de la géométrie</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Erreur d&apos;ajout</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Erreur lors de l&apos;ajout de la géométrie</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerf</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Modifier le diamètre du nerf</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre&#xa0;:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Supprimer les petits objets</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Seuil de faces&#xa0;:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Attribuer l&apos;objet comme dent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Choisir les dents fantômes</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Déplacer les objets dans les vues</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Modifier la couleur de l&apos;objet</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Supprimer tous les objets masqués</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Dupliquer l&apos;objet</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Inverser l&apos;objet</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Afficher le maxillaire avec les dents seulement</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Afficher la mandibule avec les dents seulement</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Créer un groupe de tous les objets visibles</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Supprimer le groupe (dégrouper les objets)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Modifier la couleur du groupe</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Dupliquer le groupe</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Inverser le groupe</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Envoyer l&apos;objet</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Envoyer l&apos;objet avec les scan bodies</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Percer les trous des inserts</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Ajouter les inserts à l&apos;objet</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Ajouter les piliers à l&apos;objet</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Percer les trous des implants</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Créer un nerf</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Placer les points du nerf</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Réinitialiser la boîte d&apos;attribution des dents</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Verrouiller le déplacement des objets</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Verrouiller le groupement des objets</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Déplacer l&apos;objet jusqu&apos;au premier contact</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Ajouter une dent fantôme</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Détacher les attachements</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Définir la position actuelle comme initiale</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Réinitialiser la transformation</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Appliquer la transformation</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Appliquer la transformation à tous</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Diviser l&apos;objet</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Annuler la division de l&apos;objet</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Placer les points</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Seuil de faces&#xa0;:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Angle min.&#xa0;:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Arête de triangle min.&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Plan de Francfort</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Plan de Francfort&#xa0;:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Deux points Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Deux points Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Placez dans cet ordre&#xa0;:
1. Orbitale
2. Porion droit
3. Porion gauche
4. Un point sur la ligne médiane</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Placez dans cet ordre&#xa0;:
1. Orbitale droit
2. Porion
3. Orbitale gauche
4. Un point sur la ligne médiane</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Placer les points d&apos;orientation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Position naturelle de la tête d&apos;après la vue actuelle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Antéro-postérieur</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 - Bonne intercuspidation, classe I, II ou III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Moins d&apos;une demi-cuspide de l&apos;intercuspidation complète</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - Une demi-cuspide (cuspide à cuspide)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Pas de béance latérale</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - Béance latérale de plus de 2 mm sur au moins deux dents</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Pas d&apos;occlusion croisée</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Tendance à l&apos;occlusion croisée</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Une seule dent en occlusion croisée</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Plus d&apos;une dent en occlusion croisée</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Plus d&apos;une dent en occlusion en ciseaux</translation>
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
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Ligne médiane</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Coïncidente et jusqu&apos;à un quart de la largeur d&apos;une incisive inférieure</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - D&apos;un quart à la moitié de la largeur d&apos;une incisive inférieure</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Plus de la moitié de la largeur d&apos;une incisive inférieure</translation>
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
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Ni recouvrement ni béance</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Recouvrement mesuré</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Classe de recouvrement</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Recouvrement jusqu&apos;au tiers de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - Recouvrement d&apos;un tiers à deux tiers</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - De deux tiers au recouvrement total de la dent</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Recouvrement total de la dent ou plus</translation>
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
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Surplomb mesuré</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Occlusion croisée antérieure</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Pas d&apos;occlusion croisée</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - Une ou plusieurs dents en bout à bout</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Une seule dent en occlusion croisée</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - Deux dents en occlusion croisée</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Plus de deux dents en occlusion croisée</translation>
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
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Point de contact</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Ajouter un point avant</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Ajouter un point après</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 coupes</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 coupes</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 coupes</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 coupes</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Positionnement des implants au maxillaire</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Positionnement des implants à la mandibule</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Coupes du volume le long de la courbe panoramique</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Image panoramique du volume</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Le mot de passe est trop court (au moins 5 caractères)&#xa0;!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Le mot de passe est incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL&#xa0;:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Début du traitement</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Fin du traitement</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Choisir une photo parmi les images du modèle</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Choisir une photo sur le disque</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Tuteurs…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Veuillez remplir au moins les champs prénom et nom&#xa0;!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Voulez-vous vraiment ajouter ce patient sans numéro de téléphone&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmer la sortie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Patient&#xa0;: %1 %2, %3 ans</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Ajouter le nom</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Autoriser l&apos;ajout d&apos;un nom prédéfini au nom du fichier</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_gauche</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Trois-quarts_gauche</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Trois-quarts_droit</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_droit</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intrabuccal_droit</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intrabuccal_gauche</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exporter toutes les images</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibrer l&apos;image</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Modifier le nom et la description de l&apos;image</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Générer l&apos;image céphalométrique</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Définir comme céphalogramme</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Définir comme photo personnelle</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Réinitialiser les plans de l&apos;image</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Afficher en fenêtre flottante</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>L&apos;image existe déjà</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Veuillez changer le nom de l&apos;image</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Ajouter l&apos;image au modèle</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Fichiers image (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Erreur de chargement du fichier. Format non reconnu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Voulez-vous supprimer l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Appliquer aux nouvelles</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Fichiers image (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Image sélectionnée</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Postérieur</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Antérieur</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Second plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Projeter sur le plan</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Projeter les mesures sur le plan</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Projeter les mesures des dents maxillaires sur le plan</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Projeter les mesures des dents mandibulaires sur le plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Mesures de l&apos;arcade</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Largeur supérieure 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Largeur supérieure 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Largeur inférieure 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Largeur inférieure 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Direction de hauteur inférieure</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Direction de hauteur supérieure</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Point sommet de l&apos;arcade inférieure</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Point sommet de l&apos;arcade supérieure</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Supérieure</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inférieure</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Largeur 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Largeur 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Direction de hauteur</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Point sommet de l&apos;arcade</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Longueur de l&apos;arcade supérieure</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Longueur de l&apos;arcade inférieure</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Hauteur supérieure</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Hauteur inférieure</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Mémorisé</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Mémoriser les valeurs actuelles comme référence</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Dent fantôme</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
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
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Remplir la fiche médicale...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Section remplie</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Section vide</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Section partiellement remplie</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Section sans objet</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Fiche médicale PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Protocole anthropométrique PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Céphalométrie PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Fiche médicale</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Enregistrer la fiche médicale</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Le fichier %1 existe. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Le PDF de la fiche médicale n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Enregistrer le protocole anthropométrique</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Protocole anthropométrique</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Le protocole n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Aucune céphalométrie n&apos;a été réalisée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Options d&apos;import STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Choisir les options d&apos;import du fichier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centrer la géométrie 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Inverser la géométrie 3D</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>L&apos;échelle doit être supérieure à 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Bibliothèque de scan bodies</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Utiliser le scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 scan bodies trouvés, prêts à être importés</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;import</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Erreur lors de l&apos;import de la bibliothèque</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 scan bodies importés.
%2 scan bodies ignorés.
%3 scan bodies écrasés.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import terminé avec succès</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Aucun scan body n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Définir une note</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Définir une image</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Définir la note la plus récente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Définir la note la plus ancienne</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Définir un modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Paramètres du set-up semi-automatique</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Longueur actuelle du contour&#xa0;: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Largeur 3-3 actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Largeur 6-6 actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Hauteur actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Longueur actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Choisir la bibliothèque de brackets</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Veuillez choisir le jeu de brackets de l&apos;arcade supérieure</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Veuillez choisir le jeu de brackets de l&apos;arcade inférieure</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Informations utilisateur </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Commentaire </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Envoyer aussi ce commentaire à mon adresse e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Erreur d&apos;e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;adresse e-mail est incorrecte. Vérifiez-la et saisissez-la à nouveau</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Message envoyé&#xa0;!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Définir les raccourcis</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Raccourci de l&apos;opération sélectionnée&#xa0;:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Attribuer un nouveau raccourci</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Attribuer</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Le nouveau raccourci est déjà attribué à&#xa0;:</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Les nouveaux raccourcis clavier fonctionneront après le redémarrage du programme</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [sans date]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Afficher la coupe gauche du volume</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Afficher la coupe frontale du volume</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Afficher la coupe droite du volume</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superposer</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Effacer les points</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Effacer le dernier point de la vue supérieure</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Effacer le dernier point de la vue inférieure</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superposer chaque partie séparément</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Transformation commune</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Placer les points chirurgicaux</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Couper l&apos;extérieur</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Couper par le plan supérieur</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Couper par le plan inférieur</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformations</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Erreur de découpe de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Vérifiez que les positions des plans «&#xa0;arrière&#xa0;» et «&#xa0;avant&#xa0;» sont hors de la structure de l&apos;objet</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Guide chirurgical</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Référence client</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Type de plan de chirurgie virtuelle</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objets de l&apos;arcade inférieure</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objets avant traitement</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objets après traitement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Monter l&apos;onglet</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Descendre l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Emplacement de l&apos;image</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Dans le fichier modèle</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Dans le dossier global des images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Segmentation des dents par lot</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Retirer les fichiers non sélectionnés</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Fichiers ajoutés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Ajout de fichiers au traitement par lot</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Afficher les astuces</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de traitement</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Problème principal</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Cette personne a-t-elle besoin d&apos;un traitement pré-orthodontique&#xa0;?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnostic</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Plan de traitement</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Autres informations</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Objectif du traitement</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Description principale du traitement</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brackets utilisés</translation>
    </message>
    <message>
        <source>Aria ROTH 22</source>
        <translation>Aria ROTH 22</translation>
    </message>
    <message>
        <source>Cariere SLX ROTH 22</source>
        <translation>Cariere SLX ROTH 22</translation>
    </message>
    <message>
        <source>NeoLucent ROTH 22</source>
        <translation>NeoLucent ROTH 22</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Fréquence des rendez-vous</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Recommandations de traitement</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Recommandations de contention</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Dispositifs médicaux utilisés</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom du dispositif</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Durée du dispositif</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un dispositif</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Enregistrer le dispositif</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Supprimer le dispositif sélectionné</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Ajouter des informations sur le dispositif</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Veuillez saisir le nom du dispositif</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nom de l&apos;arc</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Durée de l&apos;arc</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Ajouter un arc</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Enregistrer l&apos;arc</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Supprimer l&apos;arc sélectionné</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Ajouter des informations sur l&apos;arc</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Veuillez saisir le nom de l&apos;arc</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Traitements complémentaires</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nom du traitement</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Durée du traitement</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Ajouter un traitement</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Enregistrer le traitement</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Supprimer le traitement sélectionné</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Ajouter des informations sur le traitement</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Veuillez saisir le nom du traitement</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Séquences définies</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Ajouter une séquence pour encombrement &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Ajouter une séquence pour encombrement &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Veuillez saisir un nombre de semaines correct</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo version 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Prise en charge de macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Annuler/Rétablir dans toutes les fonctions</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Prise en charge de la segmentation des dents</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Modifications de l&apos;articulateur virtuel</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Différents thèmes</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Nouvelle vue de comparaison</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Mode de macro-mesures modifié</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Prise en charge de la transparence corrigée</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Prise en charge de plusieurs plans</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Nouvelle mesure plan à plan</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Modifications des notes de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Modifications de la prise d&apos;images</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Ajout et calibrage d&apos;images sur le modèle</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superposition des points condyliens à l&apos;aide d&apos;une radiographie</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Placement des dents avec brackets sur les arcs</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Articulateur virtuel</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo version 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>La désactivation de la mandibule ou du maxillaire désactive aussi tous les sous-objets liés</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 types de grille dans toutes les dimensions</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analyse de l&apos;indice PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Occlusion 3D</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo version 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nouvelles versions linguistiques et leur gestion automatique</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Outil de guides</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Mesures de longueur d&apos;arcade</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Règle (visibilité configurable)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Transparence des dents améliorée</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Zoom de l&apos;occlusogramme</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Définir l&apos;image comme céphalométrie</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Direction du nez</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longueur [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Miroir horizontal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Mouvement mandibulaire</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Condyles</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Pivoter autour du condyle droit</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Pivoter autour du condyle gauche</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation autour des condyles</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Rotation du condyle droit</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Rotation du condyle gauche</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Propulsion</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Angle de l&apos;éminence gauche</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Angle de l&apos;éminence droite</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Placer les points des condyles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Objets mobiles</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Radiographie</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Position Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Radiographie frontale</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Sélectionner un point</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Latéralité</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt frontal</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Mastication droite</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Mastication gauche</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Mastication</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Examen inconnu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Hauteur maxillaire&#xa0;:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Hauteur mandibulaire&#xa0;:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Démarrer le wafer</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Créer le wafer</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Annuler le wafer</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Création du wafer...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Erreur de création du wafer</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Erreur lors de la création du wafer</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Le contour du wafer a été relevé. Aucun maillage de wafer n&apos;est construit à partir de celui-ci.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Cliquez sur les points du contour du wafer sur le modèle (mode «&#xa0;Choisir un point&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Où ajouter&#xa0;?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Où voulez-vous ajouter les ressources&#xa0;?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Modèle principal</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modèle actif</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Nom non valide «&#xa0;%1&#xa0;»&#xa0;: un nom doit être un seul élément de chemin, sans «&#xa0;/&#xa0;», «&#xa0;\&#xa0;», «&#xa0;..&#xa0;» ni caractères de contrôle.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Erreur FTP&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Le serveur FTP du laboratoire n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier local %1 en écriture.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Impossible d&apos;écrire le fichier local %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>le fichier local ne peut pas être lu</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Le chemin du fichier local ou distant est vide.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Le fichier local n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Impossible de supprimer le fichier existant du dossier temporaire.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Impossible de copier le fichier dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Le fichier %1 n&apos;est pas sur le serveur.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Impossible d&apos;écrire le fichier %1 dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Le modèle est en cours d&apos;examen. Contactez le bureau de Kambrio pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Une commande de gouttières est en attente. Contactez le bureau de Kambrio pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Erreur non reconnue. Veuillez contacter le bureau de Kambrio pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Veuillez saisir le nom complet du patient</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Impossible de supprimer le fichier du dossier temporaire.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Une commande est en attente. Voulez-vous lancer un nouveau processus pour ce modèle&#xa0;?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Commande déjà passée. Contactez le bureau de Kambrio pour plus d&apos;informations</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Ces dossiers du serveur du laboratoire ont des noms inutilisables et ont été ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Le téléchargement de %1 est incomplet&#xa0;: %2&#xa0;; le fichier local n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Le téléchargement de %1 est incomplet ou endommagé&#xa0;: %2&#xa0;; le fichier local n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Aucune géométrie envoyée au thread</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Impossible d&apos;écrire le fichier PDF</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Génération du diagramme en cours</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Aucune géométrie chargée</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Aucune matrice nommée</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Aucune dent</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> supérieur - fusionné</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> inférieur - fusionné</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> supérieur - fusion TERMINÉE</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> inférieur - fusion TERMINÉE</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>La fusion de %1 a échoué&#xa0;: l&apos;opération booléenne sur %2 n&apos;a pas donné de maillage fermé. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Il n&apos;y a aucune étape de set-up à fusionner&#xa0;: créez d&apos;abord le set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>il n&apos;a aucune face</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>ses arêtes ouvertes ne forment aucune boucle</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>un bord ouvert de %1 arêtes n&apos;est pas un contour simple vu de face</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>un patch sur son bord ouvert traverserait l&apos;arcade (%1 faces)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>les patchs laissent %1 arêtes ouvertes et %2 arêtes partagées par plus de deux faces</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>aucun maillage n&apos;a été créé</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>La fusion de %1 a échoué&#xa0;: le bord ouvert du scan %2 n&apos;a pas pu être fermé pour la fusion (%3). Rien n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Le bracket n&apos;a pas pu être placé sur la face vestibulaire de la dent %1 et n&apos;a pas été collé.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Dent manquante ou dent sans toutes les mesures&#xa0;: l&apos;algorithme ne fonctionnera PAS</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Échec de la génération de l&apos;implant&#xa0;!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Placement de l&apos;implant</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Il y a déjà un implant sur la dent %1. Voulez-vous vraiment le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>le certificat du serveur n&apos;est pas approuvé</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>le certificat du serveur est destiné à un autre nom d&apos;hôte</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>le certificat du serveur a expiré</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>le nom d&apos;hôte du serveur est introuvable</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Le serveur est indisponible</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Le serveur est indisponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>le serveur n&apos;a donné aucune réponse exploitable</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>le serveur du laboratoire n&apos;est pas défini</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Échec de l&apos;envoi du message</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Impossible d&apos;ouvrir le fichier

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>aucun serveur de messagerie n&apos;est défini</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>le serveur de messagerie a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Réponse inattendue du serveur SMTP&#xa0;:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>l&apos;adresse de l&apos;expéditeur ou du destinataire est inutilisable</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Rotation autour du grand axe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Ajouter l&apos;image au modèle</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Erreur de chargement du fichier. Format non reconnu.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [sans date]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Dent actuelle</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Une arcade</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Toutes les dents</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>L&apos;application est déjà en cours d&apos;exécution&#xa0;!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Ne plus afficher.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Dernier ouvert 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Dernier ouvert 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Dernier ouvert 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Dernier ouvert 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zone de sécurité est inférieure à la valeur sûre (%1 mm). Nous déconseillons de l&apos;utiliser. Voulez-vous quand même continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Génération de la fiche médicale...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Dent&#xa0;:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analyse du modèle...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>comblement des trous...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Création du jeu de brackets...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Création du jeu de mouvements...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimisation...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Ajout des cônes...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Suppression des petits objets...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Export du modèle...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Entretien du praticien</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Anterio</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Model analysis</source>
        <translation>Analyse du modèle</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Indice PAR</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation>Popovich</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Analyse russe</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Hauteurs des dents</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up manuel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidée</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic droit pour placer un point de contour</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic droit sur un point de contour pour ajouter un nouveau point</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic droit sur un point de contour pour supprimer ce point</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Articulateur virtuel, propulsion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Articulateur virtuel, rotation autour des condyles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Articulateur virtuel, rotation autour du condyle droit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Articulateur virtuel, rotation autour du condyle gauche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4&#xa0;: %1, %5&#xa0;: %2, %6&#xa0;: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Translation %4&#xa0;: %1, %5&#xa0;: %2, %6&#xa0;: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic droit sur le modèle pour placer un point de superposition</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Vous avez placé %n point</numerusform>
            <numerusform>Vous avez placé %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic droit pour placer un point de chirurgie</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic droit pour placer le point du condyle gauche</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Clic droit pour ajouter une zone de note</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic droit pour placer le point du condyle droit</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic droit pour placer un point du repère global</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic droit pour choisir l&apos;objet à diviser</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic droit pour placer un point de mesure</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic droit pour placer un point de macro-mesure</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic droit pour placer un point de guide</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic droit pour placer un point du plan</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic droit pour placer un point de symétrie</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Vous ne pouvez pas placer plus d&apos;un point du même côté de l&apos;axe «&#xa0;y&#xa0;» à la fois</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic droit pour placer les points du guide de forage</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Collision détectée</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Dents supérieures découpées</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Dents inférieures découpées</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentation des dents...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Détection des contours...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Recherche des contours...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Contour déjà créé</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Placez au moins 4 points</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Création du contour de la dent...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Création du guide de forage...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Guide de forage</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Perçage des trous dans l&apos;objet...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Découpe des objets...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Point à point</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Aire du segment</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Point de référence</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Point à plan</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plan à plan</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachement modifié</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>La modification de l&apos;attachement peut influer sur le traitement par gouttières existant</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up modifié</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Le set-up a été modifié. L&apos;application des modifications supprimera les données de gouttières existantes. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Le nombre maximal d&apos;attachements est atteint pour %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Choisir une photo parmi les images du modèle</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Étude de comparaison</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Enregistrer le XML sous</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Génération du XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Premier maxillaire</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Première mandibule</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Deuxième maxillaire</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Deuxième mandibule</translation>
    </message>
</context>
</TS>

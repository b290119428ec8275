<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Error al asignar memoria</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Cargando archivo de modelo</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Error al cargar el archivo de modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>¡La aplicación ya se está ejecutando!</translation>
    </message>
</context>
</TS>

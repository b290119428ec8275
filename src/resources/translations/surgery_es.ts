<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Error al guardar el archivo PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Índice parcial</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Índice parcial esp.</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Desviación parcial</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Índice maxilar</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Índice maxilar esp.</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Desviación maxilar</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Índice mandibular</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Índice mandibular esp.</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Desviación mandibular</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Índice total</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Índice total esp.</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Desviación total</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Índice medido</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Índice esperado</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Superior medido</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Superior esperado</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Desviación superior</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Inferior medido</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Inferior esperado</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Desviación inferior</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Relación anterior</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Espacio maxilar PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Espacio maxilar I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Espacio maxilar CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Espacio maxilar total</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Anchura dientes maxilares PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Anchura dientes maxilares I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Anchura dientes maxilares CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Anchura dientes maxilares total</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway maxilar PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway maxilar I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway maxilar CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway maxilar total</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Aporte / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Espacio mandibular PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Espacio mandibular I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Espacio mandibular CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Espacio mandibular total</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Anchura dientes mandibulares PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Anchura dientes mandibulares I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Anchura dientes mandibulares CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Anchura dientes mandibulares total</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibular PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibular I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibular CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway mandibular total</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Maxilar S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Maxilar S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Maxilar S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Maxilar SUMA 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Maxilar S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Maxilar S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Maxilar S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Maxilar SUMA 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Discrepancia maxilar</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandíbula S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandíbula S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandíbula S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandíbula SUMA 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandíbula S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandíbula S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandíbula S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandíbula SUMA 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Discrepancia mandibular</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Suma de incisivos superiores</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Maxilar ant. medido</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Maxilar ant. esperado</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Maxilar ant. desviación</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Maxilar post. medido</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Maxilar post. esperado</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Maxilar post. desviación</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandíbula ant. medida</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandíbula ant. esperada</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandíbula ant. desviación</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandíbula post. medida</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandíbula post. esperada</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandíbula post. desviación</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Suma de incisivos inferiores</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxilar derecho medido</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Maxilar derecho esperado</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxilar derecho desviación</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxilar izquierdo medido</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Maxilar izquierdo esperado</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxilar izquierdo desviación</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandíbula derecha medida</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandíbula derecha esperada</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandíbula derecha desviación</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandíbula izquierda medida</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandíbula izquierda esperada</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandíbula izquierda desviación</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxilar medido</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxilar esperado</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandíbula medida</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandíbula esperada</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>ÍNDICE PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Guardar el análisis en PDF como</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Paciente: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Definir_en_configuración</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagital</translation>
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
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>No se puede abrir el archivo de cefalometría</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Introduzca el nombre completo del paciente</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>No se puede finalizar: no se han marcado todos los puntos</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Guardar resultado</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo de resultado %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Archivo de modelo</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Abrir archivo de resultado</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>¿Desea abrir el archivo de resultado?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Informe quirúrgico de cefalometría</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>ángulos</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Elegir nota</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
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
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>no es un archivo DICOM legible</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>pertenece a otra serie</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>imagen de %1 x %2 píxeles, la serie tiene %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>el archivo multitrama %1 se carga por separado</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>misma posición de corte que %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>mismo número de instancia que %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 archivo de la carpeta quedó fuera del volumen:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n archivo de la carpeta quedó fuera del volumen:</numerusform>
            <numerusform>%n archivos de la carpeta quedaron fuera del volumen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  y %n más</numerusform>
            <numerusform>  y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 archivo no indica la posición de imagen: los cortes se ordenan por su número de instancia.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n archivo no indica la posición de imagen: los cortes se ordenan por su número de instancia.</numerusform>
            <numerusform>%n archivos no indican la posición de imagen: los cortes se ordenan por su número de instancia.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Todos los archivos indican la misma posición de imagen: los cortes se ordenan por su número de instancia.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Los cortes no están espaciados uniformemente (de %1 a %2 mm); el volumen usa %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>el certificado del servidor no es de confianza</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>el certificado del servidor es para otro nombre de host</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>el certificado del servidor ha caducado</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>el servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>el servidor no ofrece una conexión cifrada</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>la respuesta del servidor no es una respuesta FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>No se pudo cargar la biblioteca de red libcurl: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>La búsqueda necesitaría %1 pasos de cálculo, más de %2. Elija menos pasos o menos ejes.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Buscando la mejor oclusión...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Comprobando colisiones
entre dientes</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calculando los pasos del set-up...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Comprobando zonas de seguridad...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>No se puede alinear el pilar seleccionado: el ángulo del segmento superior sería demasiado amplio</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Diente: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantasma)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generando XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calculando la oclusión...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calculando colisiones...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Eliminando objeto</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>El corte no pudo cerrar la superficie de corte de todos los modelos: algunas piezas quedan abiertas.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Comprobando colisiones entre dientes</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Dividiendo objeto...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calculando distancias del set-up</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Cóndilo derecho</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Punto incisal</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>¿Realmente desea eliminar %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Detectando contornos...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentación de dientes...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Añadiendo conos...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distancia entre los puntos %1 y %2 es de
    %3 mm en el primer estudio comparado
    %4 mm en el segundo estudio comparado

Compruebe que los puntos estén bien marcados</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distancia entre los puntos %1 y %2 es de
    %3 mm en el modelo Mivo
    %4 mm en los datos de volumen (archivos DICOM)

Compruebe que los puntos estén bien marcados</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Puntos sospechosos</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>puntos marcados alrededor del diente %1: solo %2; marque al menos 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>el contorno del diente %1 está vacío; vuelva a marcar el diente</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>el contorno del diente %1 no pasa por los puntos marcados a su alrededor; muévalos a la encía alrededor de la corona</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>el contorno del diente %1 no encierra los puntos marcados a su alrededor</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>el contorno del diente %1 rodea también el diente %2; marque los puntos del diente %1 entre los dos dientes</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>no hay ninguna corona dentro del contorno del diente %1; marque los puntos alrededor de la base de la corona</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>el corte del diente %1 no se cierra alrededor de su corona; revise su contorno</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>superior</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>inferior</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>el contorno del diente %1 recorre el borde del escaneo; márquelo en la encía dentro del escaneo</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>no se pudo cortar la arcada a lo largo del contorno del diente %1; compruebe que rodea la base de la corona</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Las caras de «%1» tienen orientaciones contradictorias en %2 aristas que no se pueden conciliar (una superficie de una sola cara). Los cortes, el relleno de agujeros y las operaciones booleanas pueden fallar ahí.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>la encía que queda donde el hueco de %1 se une al de su vecino se atraviesa a sí misma; marque los puntos de %1 entre los dientes un poco más lejos de los del vecino</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>el escaneado de la arcada %1 se atraviesa a sí mismo en %2, y con él la encía que queda tras el corte; los dientes están cortados</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>diente: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>No se pudieron rellenar los agujeros.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>No hay memoria suficiente para rellenar los agujeros de este modelo.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>El agujero es demasiado grande para rellenarlo. ¿Están las unidades del modelo en milímetros?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n arista quedaría abierta</numerusform>
            <numerusform>%n aristas quedarían abiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n arista sería compartida por más de dos caras</numerusform>
            <numerusform>%n aristas serían compartidas por más de dos caras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>la superficie se cruzaría consigo misma en %n cara</numerusform>
            <numerusform>la superficie se cruzaría consigo misma en %n caras</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>No se pudieron rellenar los agujeros: %1. El modelo se dejó como estaba.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>cualquier parche sobre el borde del agujero atravesaría el modelo</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>el agujero de %1 aristas en (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Se rellenaron %1 de %2 agujeros. Sin rellenar: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>No se pudieron rellenar los agujeros: %1 El modelo se dejó como estaba.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>el parche sobre un borde de %1 aristas cubriría %2 mm², más del doble de los %3 mm² que abarca su borde</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>el parche sobre un borde de %1 aristas sobresaldría %2 mm de su borde, que mide %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>El estudio no tiene ficha médica.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>El estudio no tiene registro del paciente.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>La ficha médica no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>No se pudo iniciar el generador de PDF para %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>No se pudo iniciar la página %1 de la ficha médica.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>No se pudo escribir la ficha médica en %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>No se pudo escribir la ficha médica en %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Crear implante nuevo</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Editar implante</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportar biblioteca</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>No se puede abrir el archivo de entrevista</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>No se puede guardar el archivo de entrevista</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de tratamiento</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Creando objeto 3D</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>El objeto 3D tendría más de %1 triángulos. Pruebe con una calidad menor o un umbral mayor.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>No hay ningún volumen a partir del cual crear un objeto 3D.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Las capas del volumen tienen tamaños distintos.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>No hay memoria suficiente. Pruebe con una calidad menor.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Se canceló la creación del objeto 3D.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Ninguna parte del volumen supera el umbral.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Con el umbral %1, la superficie sería el borde del propio volumen y no una estructura dentro de él. Elija un umbral mayor.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>El archivo es demasiado grande para ser un archivo de macro: %1 bytes (como máximo %2 bytes).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>No es un archivo de macro</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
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
        <translation>Error al reservar memoria</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Cargando archivo de modelo</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Error al cargar el archivo de modelo</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importar archivos DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Archivos DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>El archivo seleccionado no es un archivo DICOM válido</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Paciente: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>¿Desea importar todos los archivos de la carpeta?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Se encontraron %1 archivos DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Cargando DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Error al cargar los archivos DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Advertencia de carga</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 archivos están dañados y se han reemplazado.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Fusionando dientes superiores</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Fusionando dientes inferiores</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Ficha médica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alineadores</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulador</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Abrir archivo de articulador</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Archivos de articulador (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Cargando archivo de articulador</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Error al cargar el archivo de articulador</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>No se pudo fusionar la arcada superior: la operación booleana falló en %1. No se añadió nada.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>No se pudo fusionar la arcada inferior: la operación booleana falló en %1. No se añadió nada.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Abrir archivo de modelo</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Archivos de modelo (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>No se encontraron objetos</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importación de attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleccionar diente de soporte</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Vista de implante</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Elegir archivo de cefalometría</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Archivos de cefalometría (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Ya existe una cefalometría con ese nombre. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Archivo de cefalometría (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>¿Desea eliminar esta cefalometría? ¡Esta acción no se puede deshacer!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Cargar archivo de estudio</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Archivos de estudio (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Cargando archivo de estudio</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Error al cargar el archivo de estudio</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>No puede añadir más modelos a este caso</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Cargar archivo de modelo</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Preparando modelos semi-pro...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: la segmentación automática no es posible.
Intente definir manualmente los contornos de los dientes.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: ¡segmentación de dientes terminada!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentación de dientes por lotes</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Se omitieron estos archivos porque su archivo de salida ya existe:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Crear contenedor de disco</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Elegir carpeta del contenedor de CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Archivos ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>estudio.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Guardando estudio</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Error al guardar el archivo de estudio</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Creando archivo ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Error al crear el archivo ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Modelo nuevo</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>El modelo se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Guardar archivo de modelo como</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Archivo de modelo (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Error al guardar el archivo de modelo</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Archivos de modelo (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Guardando archivo de modelo</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Guardado del estudio</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Este archivo se guardará en su equipo local. No cambiará en el servidor de Kambrio.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Informe de la guía de fresado</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Informe de la guía quirúrgica</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Resumen general del caso</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nombre del paciente: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Número de historia: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Cambios verticales (y) respecto al plano de Fráncfort</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valores positivos hacia coronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Cambios sagitales (z) respecto al plano frontal</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valores positivos hacia anterior)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Cambios transversales (x) respecto al plano sagital medio</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valores positivos hacia la izquierda)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distancias verticales (y) respecto al plano de Fráncfort</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distancias sagitales (z) respecto al plano frontal</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distancias transversales (x) respecto al plano sagital medio</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantes</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Guía de fresado</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Propiedades del implante</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Muestra u oculta la barra de herramientas de propiedades del implante</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importar archivo STL del maxilar</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importar archivo STL de la mandíbula</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importar archivo STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importar archivo de radiografía</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Archivos STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importando archivo STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Error al importar el archivo STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Correo al laboratorio</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>El modelo se subió, pero no se envió el correo que avisa al laboratorio: %1

¿Enviar el correo de nuevo?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>la configuración de correo del laboratorio está incompleta</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Nombre del archivo de modelo a subir</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Exportando archivo STL para subir...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Subida de archivo</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objeto exportado. No apague el equipo hasta que aparezca el siguiente mensaje.
Revise su correo en la próxima hora</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Subiendo archivo de estudio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>El modelo se subió correctamente.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Introduzca el ID DE CLIENTE al que desea subir este modelo: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Subiendo archivo de estudio</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generar XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instrucciones de uso</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Restablecer la interfaz</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importar cefalometría</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Eliminar cefalometría</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Cerrar archivo de modelo</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Abrir estudio</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Abrir estudio para comparar</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exportar objetos visibles por separado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Mostrar volumen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Mostrar contorno</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Mostrar planos</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Volumen en alta calidad</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Mostrar MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Mostrar objetos 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Mostrar oclusión</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Actualizar oclusión</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Mostrar colisiones</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Mostrar contactos oclusales</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vista DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vista panorámica</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Seis vistas</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vistas personalizadas</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vista de superposición</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Cuatro vistas</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dos vistas</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vista de oclusión</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotar objeto</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Desplazar objeto</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Escalar objeto</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Desplazar pivote</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Mostrar/ocultar todas las pestañas</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Pestañas predeterminadas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Invertir DICOM derecha-izquierda</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Invertir DICOM arriba-abajo</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Invertir DICOM delante-detrás</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Crear objeto 3D a partir del volumen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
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
        <translation>Luna</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Abrir archivo de modelo para comparar</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Cargar attachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Fusionar objetos superiores</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Fusionar objetos inferiores</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Fusionar objetos superiores de la vista</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Fusionar objetos inferiores de la vista</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Guardar archivo de modelo</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ocultar zócalos</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Ocultar lado izquierdo</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Ocultar lado derecho</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vista en perspectiva</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vista estéreo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostrar maxilar</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostrar mandíbula</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Mostrar ambas arcadas</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sección por el plano actual</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Sección inversa</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Restablecer sección</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Medición punto a plano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Medición de segmento</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Medición con punto de referencia</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Proyectar en plano</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Imprimir mediciones</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Mover el plano actual hacia anterior (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Mover el plano actual hacia anterior (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Mover el plano actual hacia posterior (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Mover el plano actual hacia posterior (+0,1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tomar imagen</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Imprimir vista</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Imprimir vista (fondo blanco)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Imprimir vista frontal del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Imprimir vista izquierda del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Imprimir vista derecha del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Imprimir vista superior del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Imprimir vista inferior del modelo 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Imprimir oclusión</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Información del modelo</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Bloquear estudio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas las vistas</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Abrir modelo siguiente</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestionar modelos</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Subir modelo</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponer modelos</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Cancelar superposición</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Set-up semiautomático</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Cargar cubo</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Cargar esfera</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Cargar óvalo</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Cargar trapecio</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Objeto 3D</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcadas</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Férula</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Paneles</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Temas</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Tamaños de attachments</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nálisis</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objetos 3D</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Encerado</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Índice PAR segmento superior derecho:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Índice PAR segmento anterior superior:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Índice PAR segmento superior izquierdo:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Índice PAR segmento inferior derecho:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Índice PAR segmento anterior inferior:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Índice PAR segmento inferior izquierdo:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Índice PAR oclusión bucal derecha:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Índice PAR resalte:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Índice PAR sobremordida:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Índice PAR línea media:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Índice PAR oclusión bucal izquierda:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Diente 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Diente 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Diente 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Diente 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Diente 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Diente 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Diente 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Diente 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Diente 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Diente 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Diente 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Diente 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Diente 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Diente 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Diente 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Diente 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Diente 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Diente 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Diente 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Diente 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Diente 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Diente 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Diente 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Diente 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Diente 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Diente 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Diente 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Diente 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Diente 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Diente 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Diente 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Diente 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Anchuras mesiodistales de los dientes:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Alturas mesiodistales de los dientes:</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Segmento 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Segmento 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Segmento 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Segmento 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Segmento 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Segmento 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Segmento 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Segmento 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Segmento 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Segmento 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Segmento 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Segmento 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Segmento 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Segmento 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Segmento 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Segmento 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Segmento S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Segmento S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Segmento S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Segmento S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Segmento S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Segmento S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Segmento S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Segmento S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Segmento S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Segmento S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Medición 16 A 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Medición 14 A 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Medición 36 A 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Medición 34 A 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Medición Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Primera barra de herramientas</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Segunda barra de herramientas</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Tercera barra de herramientas</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Este documento se deriva de un caso de paciente creado en el software %1 y se basa en la información introducida por un usuario de dicho software. El usuario del software %1 es el único responsable del caso de paciente y de la exactitud, integridad y adecuación de toda la información introducida. Este documento no constituye un consejo de %1 ni de sus filiales y socios en ningún caso concreto o general, y no sustituye el diagnóstico de un especialista dental debidamente cualificado. Por ello, %1 y sus filiales &amp; socios excluyen expresamente cualquier responsabilidad por daños directos, consecuentes, incidentales, indirectos, punitivos o de otro tipo que resulten de este documento o estén relacionados con él, o de cualquier error o falta de información introducida en el software %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Referencia del cliente</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>creadores de</translation>
    </message>
    <message>
        <source>view</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modelo 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Oclusión del modelo</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Mediciones del modelo</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Sustitución de objeto</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Seleccionar objeto</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Roruro</source>
        <translation>Roruro</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N.º SS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID de clínica:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Fecha del escaneo:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACIENTE</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CASO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Guardar PDF como</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Error al guardar el archivo PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calculando stripping</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Pedido realizado correctamente.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Error al crear el objeto 3D</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rango del volumen </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>No hay memoria suficiente. Pruebe con una calidad menor.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>No se puede abrir el archivo de imagen seleccionado</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Abrir el diálogo de gestión</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Cuenta</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Restablecer los tipos de objeto de tejidos blandos</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportar attachments</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Cargar attachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Sustituir objeto</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Cargar esfera</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generar PDF con seis vistas</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importar cefalometría</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Eliminar cefalometría</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Invertir DICOM arriba-abajo</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Invertir DICOM delante-detrás</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Mostrar MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detectar colisiones</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Se ha alcanzado el número máximo de attachments para %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOCOLO DE FRESADO</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diámetro del implante</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Altura del implante</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diámetro de la fresa</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Altura hasta el tope</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Índice total de Bolton: %1 %, esperado: %2 %, desviación: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Índice parcial de Bolton: %1 %, esperado: %2 %, desviación: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström maxilar S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancia: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandíbula S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancia: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, esperado: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn maxilar medido %1 mm, esperado: %2 mm, desviación: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandíbula medida %1 mm, esperada: %2 mm, desviación: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus maxilar esperado: %1 mm, mandíbula esperada: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus desviación maxilar: %1 mm, desviación mandibular: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich maxilar esperado: %1 mm, lado izquierdo medido: %2 mm, desviación lado izquierdo: %3 mm, lado derecho medido: %4 mm, desviación lado derecho: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandíbula esperada: %1 mm, lado izquierdo medido: %2 mm, desviación lado izquierdo: %3 mm, lado derecho medido: %4 mm, desviación lado derecho: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont suma de incisivos superiores: %1 mm, anchura anterior esperada: %2 mm, anchura posterior esperada: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont maxilar desviación de anchura anterior: %1 mm, desviación de anchura posterior: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont mandíbula desviación de anchura anterior: %1 mm, desviación de anchura posterior: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Relación anterior: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Suma del índice PAR:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Archivos de modelo (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Archivos de malla (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Archivos OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Archivos PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Archivos VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>No se muestra nada de la arcada superior: muestre su modelo, sus dientes o sus attachments para fusionarlos.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>No se muestra nada de la arcada inferior: muestre su modelo, sus dientes o sus attachments para fusionarlos.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>No hay ningún objeto visible que exportar.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Se reemplazaron los modelos del conjunto de modelos %1. Las vistas muestran el conjunto de modelos %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Abra primero un estudio con modelos.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Umbral de la superficie (%1 a %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Pendiente de revisión</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Pendiente de su verificación</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Cuenta de usuario</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Servidor disponible</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>¡Error al iniciar sesión!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>¡Sesión iniciada correctamente!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Ha iniciado sesión.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID de pedido</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Número del paciente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modelos 3D</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Estado del modelo</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alineadores</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Error de selección</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Seleccione el modelo que desea descargar</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Guardar modelo como</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Archivos Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Descargando modelo</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>El modelo no se descargó correctamente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Modelos de alineadores</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Modelo de solo lectura</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Este modelo se descargará en modo de solo lectura.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>No se puede usar ese nombre de archivo.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Seleccione el modelo que desea aceptar</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>No puede aceptar pedidos ya aceptados. Suba este modelo de nuevo para iniciar un nuevo pedido o contacte con Kambrio para regularizar este pedido</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Al aceptar este modelo se iniciará un pedido de alineadores en Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>¿Seguro que desea aceptar?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; el archivo local no se modificó.</translation>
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
        <translation>Brillo</translation>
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
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Editar pasos de la arcada</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Elija las filas en las que avanza cada arcada</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Editar pasos del diente</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Elija las filas en las que avanza el diente seleccionado</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Calcular distancias</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Guardar los pasos de los alineadores como diagrama PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calculando distancias de los alineadores</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Guardar archivo PDF como</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagrama.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nombre y fecha</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nombre del caso:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>No hay geometría cargada</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>No hay alineadores</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>No hay dientes</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>No hay set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Calculando paso %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Calculando paso superior %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Calculando paso inferior %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Calculando stripping para 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segmento %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Anchura %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu inferior</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu superior</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segmento (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Altura %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Índice medido</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Índice esperado</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Incisivos superiores medidos</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Incisivos superiores esperados</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Incisivos superiores desviación</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Incisivos inferiores medidos</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Incisivos inferiores esperados</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Incisivos inferiores desviación</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Índice parcial</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Índice parcial esperado</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Desviación parcial</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Suma de los seis superiores</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Seis inferiores esperados</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Exceso de los seis inferiores</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Suma de los seis inferiores</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Seis superiores esperados</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Exceso de los seis superiores</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Índice total</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Índice total esperado</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Desviación total</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Suma de los doce superiores</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Doce inferiores esperados</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Exceso de los doce inferiores</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Suma de los doce inferiores</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Doce superiores esperados</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Exceso de los doce superiores</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Relación anterior</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Espacio maxilar PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Espacio maxilar I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Espacio maxilar CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Espacio maxilar total</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway maxilar PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway maxilar I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway maxilar CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Leeway maxilar total</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Aporte / stripping maxilar</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Espacio mandibular PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Espacio mandibular I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Espacio mandibular CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Espacio mandibular total</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibular PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibular I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibular CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Leeway mandibular total</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Aporte / stripping mandibular</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Anchura dientes maxilares PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Anchura dientes maxilares I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Anchura dientes maxilares CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Anchura total de dientes maxilares</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Anchura dientes mandibulares PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Anchura dientes mandibulares I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Anchura dientes mandibulares CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Anchura total de dientes mandibulares</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Suma de incisivos superiores (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Maxilar anterior medido</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Anchura anterior esperada</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Desviación maxilar anterior</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Maxilar posterior medido</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Anchura posterior esperada</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Desviación maxilar posterior</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Mandíbula anterior medida</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Desviación mandibular anterior</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Mandíbula posterior medida</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Desviación mandibular posterior</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxilar derecho medido</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxilar derecho desviación</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxilar izquierdo medido</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxilar izquierdo desviación</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Superior esperado (derecha)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Superior esperado (izquierda)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandíbula derecha medida</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandíbula derecha desviación</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandíbula izquierda medida</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandíbula izquierda desviación</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Inferior esperado (derecha)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Inferior esperado (izquierda)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Suma de incisivos inferiores</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxilar esperado</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Desviación maxilar</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxilar medido</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandíbula esperada</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Desviación mandibular</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandíbula medida</translation>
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
        <translation>Ángulo 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Ángulo 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Diferencia 36/46 BC a 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Eje desde la cuadrícula</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nuevo eje</translation>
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
        <translation>Espacial</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Según la cuadrícula</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Segmento superior derecho</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Segmento anterior superior</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Segmento superior izquierdo</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Segmento inferior derecho</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Segmento anterior inferior</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Segmento inferior izquierdo</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Oclusión bucal derecha</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Oclusión bucal izquierda</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado pequeña&lt;/b&gt; respecto a la anchura total de los dientes de la arcada inferior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado grande&lt;/b&gt; respecto a la anchura total de los dientes de la arcada inferior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado pequeña&lt;/b&gt; respecto a la anchura total de los dientes de la arcada superior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado grande&lt;/b&gt; respecto a la anchura total de los dientes de la arcada superior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado pequeña&lt;/b&gt; respecto a la anchura de los dientes de la arcada inferior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado grande&lt;/b&gt; respecto a la anchura de los dientes de la arcada inferior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado pequeña&lt;/b&gt; respecto a la anchura de los dientes de la arcada superior de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado grande&lt;/b&gt; respecto a la anchura de los dientes de la arcada superior de</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Análisis parcial:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Análisis total:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Para empezar el análisis, seleccione un diente en la pestaña de análisis.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Segmento (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Segmento (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Segmento (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Segmento (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Segmento (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Segmento (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Segmento (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Segmento (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Segmento (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Segmento (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Segmento (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Segmento (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Segmento (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Segmento (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Segmento (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Segmento (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Segmento (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Segmento (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Segmento (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Segmento (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Segmento (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Segmento (33-34)</translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation>%1 suma S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 suma S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 discrepancia</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norma</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 tolerancia</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Resultado del análisis</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Segmentación semiautomática</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Segmentación manual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>La segmentación automática no es posible para este modelo.
Intente definir manualmente los contornos de los dientes.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Elija el modo de segmentación.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Los dientes están recortados.
 Vaya a «Segmentación de dientes» para añadir los conos.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>¡Segmentación de dientes terminada!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Mediciones de brackets</translation>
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
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Color de la cuadrícula</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Arcada maxilar</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Mediciones de la arcada maxilar</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Arcada mandibular</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Mediciones de la arcada mandibular</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Medición activa</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Eje de simetría</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Simetría maxilar izquierda</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Simetría maxilar derecha</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Simetría mandibular izquierda</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Simetría mandibular derecha</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Plano horizontal activo</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Plano sagital activo</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Plano frontal activo</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Puntos del contorno dental</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Contornos dentales sin terminar</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Contornos dentales</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Eje del diente</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Arcada maxilar 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Arcada mandibular 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Puntos de arcada 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Puntos de arcada 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Arco de brackets amarillo</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Arco de brackets azul</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Arco de brackets rojo</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Punto de presión</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Otros elementos</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Modelo base</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Encía</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> Aceptar </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Cancelar </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Restaurar predeterminados </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Del sistema operativo</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Tamaño máximo de las imágenes añadidas (en píxeles)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>No recortar las imágenes</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>No aplicar a radiografías</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formato de numeración dental:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Distancia entre ojos en modo estéreo (en mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valor máximo de rojo en modo estéreo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valor máximo de cian en modo estéreo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotación inicial de las vistas sagitales (en grados)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Paso de desplazamiento en modo de posposicionamiento</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Permitir solo una instancia de la aplicación</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Mostrar sistema de coordenadas</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exportar mediciones y análisis a un archivo XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Exportar siempre las estadísticas de oclusión a un archivo XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Mostrar planos al final de las mediciones</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Crear segmentos del índice PAR a partir de las mediciones dentales</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Mostrar modelos brillantes</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Establecer widget personalizado al inicio</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Activar modo widget personalizado</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Activar modo pestañas</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Mostrar información de nuevas versiones al inicio</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Altura de los incisivos</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Paso de rotación (en grados)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Paso de traslación (en mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplicador del movimiento de tejidos blandos</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Tamaño del plano de medición</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Transparencia del plano de medición</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Tamaño del punto de medición</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Mostrar solo el contorno de los implantes</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Mover y rotar implantes en la vista 3D</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Mostrar información de importación DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Tamaño del plano</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Abrir siempre los modelos desde esta ruta</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Seleccionar  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Usar la dirección de actualización</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Cuadrícula plano XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Cuadrícula plano YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Cuadrícula plano ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Mostrar cuadrícula al inicio</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Primera etiqueta de imagen adicional</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Segunda etiqueta de imagen adicional</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Tercera etiqueta de imagen adicional</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Cuarta etiqueta de imagen adicional</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Quinta etiqueta de imagen adicional</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Usar esta etiqueta</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Host FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Puerto FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Usuario FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Contraseña FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Permitir FTP sin cifrar si el servidor no ofrece TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Advertencia: sin TLS, la contraseña FTP, los nombres de los pacientes y los estudios viajan sin cifrar y pueden leerse por el camino.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Gestionar carpetas FTP del laboratorio</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Host del servicio del laboratorio</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Host SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Usuario SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Contraseña SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Buzón de pedidos</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Host de actualizaciones</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Buzón de comentarios</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Host SMTP de comentarios</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Contraseña SMTP de comentarios</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Solo certificados del sistema</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Autoridad de certificación del laboratorio</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certificados (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>No se puede leer ningún certificado de este archivo; no se considerará de confianza.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n certificado de confianza además de los del sistema.</numerusform>
            <numerusform>%n certificados de confianza además de los del sistema.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Hueso </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Arcadas maxilares</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Arcadas mandibulares</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Elegir icono para etiquetar</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zona de seguridad está por debajo del valor seguro (%1 mm). No recomendamos usarla. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Reinicie la aplicación para aplicar la configuración</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Valores de los dientes</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Formas de arcada</translation>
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
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostrar brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Mostrar arcadas</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Calcular inicio y fin de las arcadas</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Forma de arcada</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Inicio del recorte</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Fin del recorte</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Rotación X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Rotación Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Rotación Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Posición Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Desplazamiento del punto medio</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Mostrar Bolton</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Longitud de arcada</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Anchuras dentales</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Anchura 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Anchura 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(SIN DEFINIR)</translation>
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
        <translation>Las arcadas ya empiezan y terminan en los puntos de contacto más externos de los dientes (o ningún diente tiene ambos puntos de contacto): no se cambió nada.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animación del articulador virtual</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusión</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotación alrededor de los cóndilos</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotación alrededor del cóndilo derecho</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotación alrededor del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Examen en articulador</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ida y vuelta</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calcular oclusión</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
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
        <translation>grados</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Edición de attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Selección de attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Rebajado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Elegir tipo</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Elegir forma</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Elegir tamaño</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Vestibular</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Permitir movimiento libre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Mediciones de brackets</translation>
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
        <translation>Posición del bracket</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Paso de movimiento:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Paso de rotación:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Giro horario</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Giro antihorario</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Juego de brackets</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Seleccionar juego de brackets</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Retirar brackets</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Copiar posiciones de...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotar modelo automáticamente</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Biblioteca:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Bracket:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Usar bracket</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Distancia al borde:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulación:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Distancia al anterior:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Ajuste fino activado</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Posición de la sección:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Distancia al borde:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Mediciones de brackets</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Aceptar y arcos</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceptar todo</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Aceptar brackets superiores</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Aceptar brackets inferiores</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets en los arcos</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Colocar en el arco, comprobar colisiones</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Colocar en el arco, restablecer posiciones</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Lista de brackets usados</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Listado del catálogo</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>¡Enviar el modelo al servidor!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generar XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Anular aceptación</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Ajuste fino desactivado</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Anular aceptación de brackets superiores</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Anular aceptación de brackets inferiores</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (derecha)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (izquierda)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Las bibliotecas de brackets no están instaladas. Por este motivo, IPA no funcionará.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Los dientes no tienen mediciones. Por este motivo, IPA no funcionará.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Seleccionar juego de brackets para:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Sustituir bracket en:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Posición del bracket: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Guardar XML de brackets como</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>No se pueden colocar brackets en el arco inferior porque este arco no tiene permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>No se pueden colocar brackets en el arco superior porque este arco no tiene permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>No se pueden colocar brackets en los arcos porque estos arcos no tienen permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>No se pueden colocar brackets en el arco</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Comprobando colisiones entre dientes</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Copiar posiciones</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copiar de:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket usado en este caso:</translation>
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
        <translation>Resultados cefalométricos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Resultados a archivo</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Restablecer todos los puntos</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Mostrar nombres de puntos</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Mostrar imagen de ayuda</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Dibujar tejidos blandos</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Borrar tejidos blandos</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Línea de ayuda</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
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
        <translation>Tamaño de punto</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Líneas de ayuda</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Mover a lo largo de la línea de ayuda</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Trazado</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Para comparar</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Tejidos blandos</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Comparar valores</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Informe quirúrgico</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Elija el primer punto de calibración</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Elija el segundo punto de calibración</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Cambiar nombre de la línea</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Creando cefalometría</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Editar cefalometría</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>No se puede hacer la cefalometría sin una imagen cefalométrica definida.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>¿Desea calibrar la imagen? Sin calibración no estarán disponibles los resultados lineales del análisis</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>¿Desea sobrescribir la cefalometría existente realizada sobre esta imagen?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>No se puede cargar el archivo de cefalometría</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>No se puede cargar la cefalometría: archivo XML no válido</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>¿Desea añadir una imagen de resultados?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Introduzca el nombre de la imagen:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>La imagen cefalométrica no está definida</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>No se puede finalizar: no se han marcado todos los puntos</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Este conjunto de modelos no tiene imágenes. La radiografía cefalométrica está en el conjunto de modelos %1: elija ese conjunto para trazarla.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Este conjunto de modelos no tiene imágenes. Las imágenes están en el conjunto de modelos %1: elija ese conjunto o añada la radiografía a este en el panel Imágenes.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Este conjunto de modelos no tiene imágenes. Añada primero la radiografía en el panel Imágenes.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Elija el primer punto</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Elija el segundo punto</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Elija el tipo de función</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distancia punto-punto</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distancia punto-línea</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distancia línea-línea</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Ángulo con 3 puntos</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Ángulo con 2 líneas</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distancia punto-punto en plano</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Distancia con signo punto-punto en plano con punto de referencia</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Ángulo con signo con 3 puntos</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Distancia con signo punto a línea</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Diferencia de longitud de los segmentos</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Suma de funciones</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Proyectar punto sobre línea</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Línea de intersección</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Rotar punto</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Ocultar este punto</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Añadir punto</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Guardar punto</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Eliminar punto seleccionado</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nombre de la línea:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendicular al primer punto</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>No terminar la línea en el primer punto</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendicular al segundo punto</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>No terminar la línea en el segundo punto</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Paralela a X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Paralela a Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ocultar esta línea</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Guardar línea</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Eliminar línea seleccionada</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nombre de la función</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Elegir 1.er argumento</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Elegir 2.º argumento</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Elegir 3.er argumento</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Elegir 4.º argumento</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Valor estándar</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Sentido del ángulo recto</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Añadir función</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Guardar función</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Eliminar función seleccionada</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Mostrar todos los puntos</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Añadir imagen de ayuda</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Lista de puntos:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Punto ant.</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto sig.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Editar nombre del análisis</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Editar puntos</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Editar líneas</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Editar funciones</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Editar imágenes de ayuda</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Derecha predeterminada</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Izquierda predeterminada</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Rusa predeterminada</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Archivos de imagen (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Guardar XML de cefalometría como</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Elegir línea</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Elegir función</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>No se ha elegido el tipo de función</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Error al guardar la función</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Los argumentos de la función no pueden ser iguales</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>No se han elegido los argumentos de la función</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Error al añadir la función</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>El nombre de la función está vacío</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>El símbolo de la función está vacío</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>El nombre de la función ya existe</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>El símbolo de la función ya existe</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>La desviación de la función está mal definida. Debe ser un número distinto de 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Guardar función como nueva</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Elija el punto que se proyectará</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Elija la línea de proyección</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Elija el punto que se rotará</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Elija el punto central</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Elija el centro de rotación</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Elija el punto que se rotará</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Elija la línea de proyección</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Elija el punto que se proyectará</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Elija el primer punto para el punto medio</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Elija el segundo punto para el punto medio</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Elija la primera línea de intersección</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Elija la segunda línea de intersección</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Las líneas no pueden ser iguales</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Error al añadir el punto</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>El nombre del punto está vacío</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>El símbolo del punto está vacío</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>El nombre del punto ya existe</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>El símbolo del punto ya existe</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Guardar punto como nuevo</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Error al eliminar el punto</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>¡El punto se usa en una función!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Error al añadir la línea</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Seleccione los puntos de la línea</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Los puntos de la línea deben ser distintos</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>El nombre de la línea está vacío</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>El símbolo de la línea está vacío</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>El símbolo de la línea ya existe</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Ya existe una línea con estos puntos: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Guardar línea como nueva</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>El nombre de la línea ya existe</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Elegir modelos para superponer</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Primer modelo</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Segundo modelo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Cuenta del cliente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Sufijo del código</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Nombre mostrado</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Ocultar encía</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcadas</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets en los arcos</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Solo el diente seleccionado</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Solo contornos</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Actualizar oclusión</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Segundo punto pivote</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Restricción de movimiento</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Cargar attachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Cargar attachment negativo</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment del catálogo</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Ocultar attachments</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Ocultar attachments negativos</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Ocultar otros attachments</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Colisiones</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetración</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Inicie la segmentación: se analiza el modelo y usted elige el modo.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Arcada inferior: marque al menos cuatro puntos alrededor de cada diente inferior y pulse Siguiente.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Arcada superior: revise los contornos; cree o vuelva a marcar los que falten.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Arcada inferior: revise los contornos; cree o vuelva a marcar los que falten.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Arcada superior: ajuste el cono de cada diente.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Arcada inferior: ajuste el cono de cada diente.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Los dientes están cortados. Pulse Siguiente para preparar el set-up.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Arcada superior: seleccione un diente y marque al menos cuatro puntos a su alrededor; luego el siguiente diente. Pulse Siguiente al terminar.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Cancelar segmentación</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Seleccione un diente arriba y haga clic derecho en al menos cuatro puntos de la encía a su alrededor. Un punto se puede arrastrar con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Añadir punto</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Eliminar contorno</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastre</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Puntos del contorno que siguen a un punto arrastrado a cada lado</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Crear contorno</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Aceptar contornos</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Buscar contornos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Tamaño del cono</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Rotación del cono</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Para cambiar el eje del diente, seleccione el diente en la pestaña de contornos.
Después añada los conos.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Para empezar a definir contornos, seleccione un diente en la pestaña de contornos.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Para cambiar el eje del diente, seleccione el diente en la pestaña de contornos.
Después recorte los dientes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Crear alineadores</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Pasos de alineadores desde la posición inicial hasta la final</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Crear según posiciones</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Pasos de alineadores a través de cada posición entre la inicial y la final</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Pasos necesarios</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Mayor movimiento entre dos pasos necesarios</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Mayor rotación entre dos pasos necesarios</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Calcular pasos</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Paso necesario anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Paso necesario siguiente</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importación de attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleccionar diente de soporte</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Abrir archivo de modelo</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Archivos de modelo (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>No se encontraron objetos</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>No se pueden colocar brackets en el arco</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>No se pueden colocar brackets en el arco inferior porque este arco no tiene permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>No se pueden colocar brackets en el arco superior porque este arco no tiene permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>No se pueden colocar brackets en los arcos porque estos arcos no tienen permiso</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>¡Error en la segmentación de dientes!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Sin contornos</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Defina al menos un contorno</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Revise los contornos en: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calculando distancias del set-up</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Marque más puntos.
¡Error al crear el contorno! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>¡Todos los contornos están aceptados!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>¡Todos los contornos están listos!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Cree al menos 1 contorno</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>¡Cuando acepte los contornos existentes no podrá definir otros!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>No es posible buscar contornos en este modelo.
Pruebe el modo manual.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>¡Búsqueda de contornos terminada!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>¡Segmentación de dientes terminada!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Seleccionado: NINGUNO</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Paso del diente seleccionado</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Añadir posición</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Nueva posición a partir de los dientes tal como están ahora</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up desde la arcada</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up desde los brackets</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up desde la arcada 3D</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Distancias entre dientes</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Arcadas</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>Mín. [mm]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>Máx. [mm]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>Rotación [°]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Pasos de alineadores</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Movimiento máx. [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Rotación máx. [°]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Solo arcada superior</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Solo arcada inferior</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Mostrar curvas</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Curvas en ámbito global</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Simular tejidos blandos</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Posición del diente según el set-up</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Posición del diente según el modelo</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Seleccionado: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Imagen sobre el set-up</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Máscara...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Más cerca</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Más lejos</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeña</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Inclinar con la vista</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Clic derecho para colocar un punto. Haga clic izquierdo sobre un punto y arrástrelo para moverlo.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Acerque y aleje con la rueda del ratón</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Restablecer puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copiar diseño</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Cambiar nombre del diseño</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Solo arcada superior: %1 pasos</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Solo arcada inferior: %1 pasos</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Ambas: %1 pasos</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Posición inicial superior</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Posición inicial inferior</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Posición del alineador superior - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Posición del alineador inferior - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Ningún diente se mueve entre la posición inicial y la final: no hay pasos de alineadores que crear. Elija primero la posición final del set-up.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Establecer nota</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Establecer la nota más reciente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Establecer la nota más antigua</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Establecer modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Añadir punto panorámico</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Crear vista panorámica</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Añadir punto antes</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Añadir punto después</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Eliminar todos los puntos</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Eliminar punto del nervio</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Añadir punto del nervio antes</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Añadir punto del nervio después</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 vistas</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 vistas</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Ajustar vista</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>No hay volumen cargado</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnóstico realizado por:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Si el paciente ha terminado el crecimiento</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNÓSTICO - Corregir la posición de los incisivos y esperar a la pubertad</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problemas de mordida</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Anteroposterior</translation>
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
        <translation>Tipo de defecto</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Clase I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Clase II, div. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Clase II, div. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Clase III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>esquelética</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dental</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Mordida cruzada</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asimetría esquelética</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asimetría dental</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Mordida abierta</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Mordida cruzada anterior/posterior</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Mordida abierta anterior</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Dientes temporales presentes</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Erupción ectópica</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Dientes supernumerarios</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Erupción dental retrasada</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Anquilosis de molares temporales</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposición</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Fallo primario de erupción</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Desplazamiento dental traumático</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Agenesia de dientes permanentes</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Apiñamiento</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Solo brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>defecto esquelético</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>defecto dental</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defecto</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Enfermedad adicional</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Tratamiento ortodóncico</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Tratar</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Aparatos adicionales</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>No tratar</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Tratamiento orto/perio/prótesis/implante</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Tratamiento quirúrgico necesario</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Tratamiento ortodóncico (camuflaje)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Fin del crecimiento</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Enfermedades adicionales</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Aparatos adicionales</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Eficacia del tratamiento</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Tratamiento ortopédico</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problema de crecimiento</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Tratamiento previo</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observación y tratamiento</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Maxilar estrecho</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Sin efecto ortopédico</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Edad del paciente</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Edad &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Edad 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Edad &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Clase 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Durante la pubertad</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Pubertad pasada</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camuflaje</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Clase 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Corrección de la mordida cruzada anterior</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx o Mn</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Edad &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Edad &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>¿Defecto en la familia?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Defecto en la familia</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Sin defecto en la familia</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Cara corta / cara larga</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Tratar </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertad</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>adulto</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>niño</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>El paciente ha terminado el crecimiento</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Enfermedades adicionales (p. ej. perio, ATM, muchos dientes ausentes, otras) que requieren tratamiento especializado</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>El crecimiento influye en los efectos del tratamiento</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Cirugía necesaria</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Tratamiento ortodóncico con aparatos adicionales (camuflaje)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Tratamiento ortopédico / funcional necesario</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>El crecimiento dificulta el tratamiento</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Se recomienda un tratamiento inicial / limitado</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observación y después tratamiento ortodóncico</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observación y después tratamiento ortodóncico (posiblemente camuflaje)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Defectos de clase 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Defectos de clase 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Sobremordida/cara corta, mordida abierta/cara larga</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Efecto ortopédico necesario</translation>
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
        <translation>El defecto afecta a:</translation>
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
        <translation>¿Alguien de la familia ha tenido un defecto similar?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Paciente en la pubertad</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Pubertad pasada</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>¿Es posible el camuflaje?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>¿Paciente antes o al inicio de la pubertad?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Máscara facial</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Miniplacas de Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Antecedentes</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camuflaje</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Edad: &lt; 11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Placa removible</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Edad: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implantes palatinos</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Edad: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>La edad no es determinante</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TRATAR</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NO tratar</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NO tratar con aparato</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NO tratar por ahora</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNÓSTICO - esperar a la pubertad</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNÓSTICO - cirugía</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNÓSTICO - tratamiento de camuflaje</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNÓSTICO - tratamiento para corregir la mordida cruzada anterior</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Estudio clínico</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Habla</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporciones faciales</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Sonrisa gingival</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Durante la sonrisa</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Corredores bucales</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Rango de movimiento mandibular</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporciones de los dientes</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Morfología gingival</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Higiene oral</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Higiene profesional</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Tratamiento médico necesario</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Inflamaciones</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Otras observaciones</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Radiografías</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Inflamación</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografía</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Cefalograma</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Radiografías dentales</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Articulaciones temporomandibulares</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>En cierre</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>En apertura</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomografía volumétrica</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Habla correcta</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Habla incorrecta</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. ¿Al sonreír, el labio cubre en exceso los incisivos superiores?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Dentro de la norma</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Encía correcta</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Encía incorrecta</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - mala</translation>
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
        <translation>5 - buena</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. ¿Se necesita higiene profesional?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitis</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Periodontitis</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. ¿Otras observaciones?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Guía de fresado</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>He creado la curva panorámica</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantes maxilares</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Guía de fresado</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Elegir región</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Altura adicional</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Con casquillos</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Base sólida</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Insertos</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Diámetro del inserto</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Altura del inserto hasta el tope</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantes</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Pilares</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Casquillos</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Hemos detectado que:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>No se han creado los nervios</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Los nervios están ocultos</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Los implantes están ocultos</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>¿Desea crear la guía de fresado de todos modos?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Crear guía de fresado</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Comprobando zonas de seguridad</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Compruebe la distancia entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Error al crear la guía de fresado</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Se produjo un problema al crear algunas partes de la guía de fresado</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Entrevista - SOLO LECTURA</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Fecha de la entrevista:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Gestión FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Herramientas FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Actualizar carpeta principal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Bloquear archivo de modelo</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Bloquear y descargar archivo de modelo</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Desbloquear archivo de modelo seleccionado</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Eliminar este archivo</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Creación de carpeta</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nombre de la carpeta: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Descargando modelo</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Abrir modelo</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>¿Desea abrir el modelo descargado?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOQUEADO para el cliente</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Enviado al cliente para revisión</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Enviado por el cliente</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Aceptado por el cliente</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predefinido:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Rango completo</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Hueso</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tejidos blandos</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Vías respiratorias</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Crear objeto 3D</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Crear máscara</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Crear máscara vacía</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Añadir puntos a la máscara</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Quitar puntos de la máscara</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Eliminar máscara</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Sin máscara</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rango del volumen </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Creando objeto 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>No hay memoria suficiente. Pruebe con una calidad menor.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Error al crear el objeto 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>No hay memoria suficiente. ¿Desea borrar el historial de deshacer e intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Cambiar nombre de la máscara</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Herramienta de mejor oclusión</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Buscar la mejor oclusión para el objeto</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Traslación en X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Traslación en Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Traslación en Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotación en X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotación en Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotación en Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Usar traslación en los cálculos</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Tamaño del paso (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Usar rotación en los cálculos</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Tamaño del paso (grados)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Pasos de cálculo necesarios: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Establecer nota</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Establecer la nota más reciente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Establecer la nota más antigua</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Establecer distancia mínima del diente</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Establecer stripping mesial del diente</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Establecer stripping distal del diente</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Establecer distancia mínima del diente</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Establecer stripping distal del diente (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Establecer stripping mesial del diente (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Establecer modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Planos de la cuadrícula</translation>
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
        <translation>Posición (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Rotación (grados)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Tutores</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>N.º de documento</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Añadir nuevo tutor</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>¿Seguro que desea salir sin guardar?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Documento de identidad</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Permiso de conducir</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Apellidos: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Tipo de documento: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>¿Qué tipo?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Número de documento: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Número de teléfono: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Correo electrónico: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Rellenar formulario</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Rellene los campos obligatorios</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Error de correo electrónico</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>El correo electrónico es incorrecto. Compruébelo e introdúzcalo de nuevo</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Campo vacío</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>¿Desea añadir el tutor sin correo electrónico?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Abrir archivos DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Cargar archivo de modelo</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Eliminar zócalos</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Eliminar objetos ocultos</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oclusión</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Dividir objeto</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Abra la serie CBCT y ajuste la ventana de imagen.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Ajuste la ventana del volumen para que se vea el hueso.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Hueso</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Cargue los modelos de las arcadas y oriéntelos.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modelos</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Muestre una arcada y elimine los objetos que no necesite.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Objetos</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Marque una línea alrededor del modelo y recorte su zócalo.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Zócalos</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Revise los modelos en las cuatro vistas.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Vistas</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Revise la oclusión de los modelos.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Oclusión</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Superponga los modelos al volumen CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Superposición</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Divida los objetos en sus partes.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 División</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Caja de armonía</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>¿Cómo añadir un modelo nuevo?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Añadir solo el modelo 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Fusionarlo con otro modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diámetro del implante</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Longitud del implante</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Ángulo del pilar</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Rotación del pilar</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Altura gingival</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Altura de la corona</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Pilar de referencia</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Alinear pilar</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Dos cilindros</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Casquillo guía con dos cilindros</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Distancia entre cilindros</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Diámetro interior del casquillo</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Longitud del casquillo</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Rotación del casquillo</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Altura del casquillo sobre el implante</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Exportar piezas de la guía</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>¿Seguro que desea eliminar el implante seleccionado?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Comprobando zonas de seguridad</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Compruebe la distancia entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>La carpeta de subida %1 no existe o no se puede escribir en ella.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Objetos exportados: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Subida de archivo</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objetos exportados. No apague el equipo hasta que aparezca el siguiente mensaje.
Revise su correo en la próxima hora</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Seguir el implante seleccionado</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Desplazamiento a lo largo del implante</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Creador de implantes</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Mostrar todas las capas</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Capa del implante</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Número de segmentos</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Desplazamiento de la capa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Introduzca el nombre del fabricante.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Introduzca el nombre de la línea.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Introduzca el nombre del implante.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>¡El implante «%1 - %2 - %3» ya está en la biblioteca de implantes!
Cambie el nombre del implante.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>El implante debe tener al menos un segmento.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Dibujo del implante</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Altura total</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Biblioteca de implantes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Encerado</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Añadir encerado</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Usar implante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>¿Seguro que desea eliminar el implante seleccionado?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importados %1 implantes. Omitidos %2 implantes. Sobrescritos %3 implantes.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Biblioteca de implantes (*.il);;Biblioteca de implantes (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importación finalizada correctamente</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Importación de implantes</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>No se importó ningún implante.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Error al importar la biblioteca</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Se encontraron %1 implantes listos para importar</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exportar biblioteca de implantes</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>¿Exportar solo los implantes seleccionados [Sí] o todos los implantes [No]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Biblioteca de implantes (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Error al exportar la biblioteca</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Bloquear implantes</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Proteger con contraseña los implantes del modelo contra el movimiento</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantes</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Pilares</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Insertos</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Casquillos</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Zonas de seguridad</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Bloquear / desbloquear movimiento</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Establecer como maxilar</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Establecer como mandibular</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Establecer como implante de referencia</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Alinear con el implante de referencia</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Establecer como pilar de referencia</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Alinear pilar con el pilar de referencia</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Bloqueo de implantes</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>¡Los implantes ya están bloqueados!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Los scan bodies encontrados se añadirán a la biblioteca de scan bodies y sus archivos se eliminarán de la carpeta de datos. ¿Continuar?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Biblioteca de implantes</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Implante más estrecho</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Implante más ancho</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Implante más corto</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Implante más largo</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estrechar</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Ensanchar</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Acortar</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Alargar</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importar scan bodies</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Editar implante</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Exportar insertos y casquillos</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Sustituir implante</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importar implante a la biblioteca</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Añadir scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Eliminar scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Mostrar pilares</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Altura gingival</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Altura de la corona</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Mostrar scan bodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>¡Error al generar el implante!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Ya existe un implante con ese nombre. ¿Sobrescribir?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Archivos STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Guardar inserto como</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>inserto.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Guardar casquillo como</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>casquillo.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importación de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Se encontraron %1 scan bodies listos para importar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Error al importar los scan bodies</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importación finalizada correctamente</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importados %1 scan bodies.
Omitidos %2 scan bodies.
Sobrescritos %3 scan bodies.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Opciones de importación de la biblioteca de implantes</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sobrescribir la biblioteca (eliminar la biblioteca actual e importar la nueva)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Ampliar la biblioteca (sobrescribir implantes existentes)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Ampliar la biblioteca (omitir implantes existentes)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Opciones de importación de la biblioteca de scan bodies</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sobrescribir la biblioteca (eliminar la biblioteca actual e importar la nueva)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Ampliar la biblioteca (sobrescribir scan bodies existentes)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Ampliar la biblioteca (omitir scan bodies existentes)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Cuestionarios</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Iniciar entrevista</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nuevo cuestionario</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Cuestionarios respondidos</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Entrevistas del doctor</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Nueva entrevista del doctor</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Planes de tratamiento</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Nuevo plan de tratamiento</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnósticos</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Nuevo diagnóstico</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nueva entrevista</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nombre de la entrevista:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Guardar pregunta</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Respuesta modelo</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Subir pregunta</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Bajar pregunta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Guardar pregunta como nueva</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Error al añadir la pregunta</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>La pregunta está vacía</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Error al guardar la pregunta</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Error de creación</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>El nombre está vacío</translation>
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
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Bloqueado con contraseña</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Bloqueo de la sesión actual</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Movimientos de implantes</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Movimientos de objetos</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Agrupación de objetos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Información de bloqueo del estudio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Medición de macroprograma</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nombre de la macromedición</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Macromedición</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo de medición</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Medición del resalte</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Medición de la sobremordida</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sección por el plano actual</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Sección inversa</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Restablecer sección</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Medición de segmento</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Medición del área del segmento</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Medición punto a plano</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Medición con punto de referencia</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Línea guía</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Eliminar medición</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Continuar selección</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Terminar selección</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Mostrar sección</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Eliminar mediciones visibles</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Proyectar medición seleccionada</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Proyectar todas las mediciones</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>No proyectar ninguna medición</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Eliminar plano</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Eliminar planos visibles</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Alinear la vista con el plano</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Eliminar línea guía</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Eliminar líneas guía visibles</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Añadir macro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importar macro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportar macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Añadir medición</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Cambiar nombre y tipo</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Actualizar posición</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Borrar puntos</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Planos, secciones y mediciones</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Macroprogramas</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostrar brackets</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Planos de coordenadas</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Líneas guía</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Macromediciones</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Añadir nueva macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nombre de la macro:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Macroprograma</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Eliminar seleccionados</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Esta operación eliminará todas las notas y fotos. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Suma de comprobación no encontrada</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Detalles de la suma de comprobación</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Contador de modificaciones</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Firma digital</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Información del modelo</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>El modelo es original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>El modelo ha sido modificado</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Juego de movimientos</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Seleccionar juego de movimientos</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Juego de movimientos %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotar modelo automáticamente</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Aparato</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Biblioteca:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Usar aparato</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Distancia desde el borde:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulación:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Distancia del bracket al borde:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Anular aceptación</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Las bibliotecas de movimientos no están instaladas. Por este motivo, Movimiento no funcionará.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Los dientes no tienen mediciones. Por este motivo, Movimiento no funcionará.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Seleccionar juego de movimientos para:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Sustituir movimiento en:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Posición del movimiento: </translation>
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
        <translation>Información de la nota</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Cambiar nota</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Añadir región de nota</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Borrar región de nota</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Imprimir nota seleccionada</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Imprimir todas las notas</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Guardar nota seleccionada</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Guardar todas las notas</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Añadir adjunto</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Eliminar adjunto</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Mostrar solo las notas del modelo activo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Notas del usuario</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Notas de consulta</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Seleccionar carpeta de notas</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Contenido de la nota</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Nota del doctor</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notas de la carpeta del modelo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>No se pueden imprimir las notas</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Guardar notas como TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>No se puede abrir el archivo seleccionado para escribir</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Adjunto PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>¿Desea eliminar este adjunto? ¡La operación no se puede deshacer!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Elegir carpeta de notas</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Todas las notas</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Nota seleccionada</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Usar transformaciones con punto pivote</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Crear grupo con los visibles</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intraoral</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Buscar la mejor oclusión</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Bloqueo de movimientos de objetos</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>¡Los movimientos de objetos ya están bloqueados!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Bloqueo de agrupación de objetos</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>¡La agrupación de objetos ya está bloqueada!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Exportando archivo STL para subir...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Subida de archivo</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objeto exportado. No apague el equipo hasta que aparezca el siguiente mensaje.
Revise su correo en la próxima hora</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Confirmar subida</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Confirme que desea subir «%1»</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Cambiar nombre del objeto</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Superficie:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Número de caras:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportar objeto</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Archivos STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Exportando archivo STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Error de corte</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Error al cortar la geometría</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Error al añadir</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Error al añadir la geometría</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nervio</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Cambiar diámetro del nervio</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Eliminar objetos pequeños</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Umbral de caras:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Asignar objeto como diente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Elegir dientes fantasma</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Mover objetos en las vistas</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Cambiar color del objeto</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Eliminar todos los objetos ocultos</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplicar objeto</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Invertir objeto</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Mostrar maxilar solo con dientes</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Mostrar mandíbula solo con dientes</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ocultar todo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Crear grupo con todos los objetos visibles</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Eliminar grupo (desagrupar objetos)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Cambiar color del grupo</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplicar grupo</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Invertir grupo</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Subir objeto</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Subir objeto con scan bodies</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Perforar orificios de los insertos</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Añadir insertos al objeto</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Añadir pilares al objeto</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Perforar orificios de los implantes</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Crear nervio</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Marcar puntos del nervio</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Restablecer el diálogo de asignación de dientes</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Bloqueo del movimiento de objetos</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Bloqueo de la agrupación de objetos</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Mover objeto hasta el primer contacto</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Añadir diente fantasma</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Desprender attachments</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Fijar posición actual como inicial</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimización</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Restablecer transformación</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Aplicar transformación</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Aplicar transformación a todos</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Dividir objeto</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Cancelar división del objeto</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Marcar puntos</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Invertir dirección</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimización</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Umbral de caras:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Ángulo mín.:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Arista mín. del triángulo:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Plano de Fráncfort</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Plano de Fráncfort:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Dos puntos Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Dos puntos Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Marque en este orden:
1. Orbitale
2. Porion derecho
3. Porion izquierdo
4. Un punto en la línea media</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Marque en este orden:
1. Orbitale derecho
2. Porion
3. Orbitale izquierdo
4. Un punto en la línea media</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Marcar puntos de orientación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Posición natural de la cabeza según la vista actual</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Anteroposterior</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 - Buena intercuspidación, clase I, II o III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Menos de media unidad de la intercuspidación completa</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - Media unidad (cúspide a cúspide)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Sin mordida abierta lateral</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - Mordida abierta lateral mayor de 2 mm en al menos dos dientes</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Sin mordida cruzada</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Tendencia a mordida cruzada</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Un solo diente en mordida cruzada</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Más de un diente en mordida cruzada</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Más de un diente en mordida en tijera</translation>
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
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Coincidente y hasta un cuarto de la anchura de un incisivo inferior</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - De un cuarto a la mitad de la anchura de un incisivo inferior</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Más de la mitad de la anchura de un incisivo inferior</translation>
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
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Sin sobremordida ni mordida abierta</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Sobremordida medida</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Clase de sobremordida</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Hasta un tercio de cobertura del incisivo inferior</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - De un tercio a dos tercios de cobertura</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - De dos tercios a la cobertura total del diente</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Cobertura total del diente o mayor</translation>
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
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Resalte medido</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Mordida cruzada anterior</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Sin mordida cruzada</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - Uno o más dientes borde a borde</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Un solo diente en mordida cruzada</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - Dos dientes en mordida cruzada</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Más de dos dientes en mordida cruzada</translation>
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
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Punto de contacto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Añadir punto antes</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Añadir punto después</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 cortes</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 cortes</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 cortes</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 cortes</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Posicionamiento de implantes en el maxilar</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Posicionamiento de implantes en la mandíbula</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Cortes transversales del volumen a lo largo de la curva panorámica</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Imagen panorámica del volumen</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>¡La contraseña es demasiado corta (al menos 5 caracteres)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>¡La contraseña es incorrecta!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Tratamiento completado</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Inicio del tratamiento</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Fin del tratamiento</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Elegir foto de las imágenes del modelo</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Elegir foto del disco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Tutores…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>¡Rellene al menos los campos de nombre y apellidos!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>¿Seguro que desea añadir este paciente sin número de teléfono?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>¿Seguro que desea salir sin guardar?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Paciente: %1 %2, %3 años</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Añadir nombre</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Permitir añadir un nombre predefinido al nombre del archivo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Perfil_izquierdo</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Semiperfil_izquierdo</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Semiperfil_derecho</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Perfil_derecho</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografía</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oclusión</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraoral_derecha</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraoral_izquierda</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Tomar imagen</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exportar todas las imágenes</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibrar imagen</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Cambiar nombre y descripción de la imagen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generar imagen cefalométrica</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Establecer como cefalograma</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Establecer como foto personal</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Restablecer planos de la imagen</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Mostrar como ventana flotante</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>La imagen ya existe</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Cambie el nombre de la imagen</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Añadir imagen al modelo</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Archivos de imagen (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Error al cargar el archivo. Formato no reconocido.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>¿Desea eliminar la imagen?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Aplicar a nuevas</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Archivos de imagen (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Imagen seleccionada</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>No se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Proyectar en plano</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Proyectar mediciones sobre el plano</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Proyectar mediciones de los dientes maxilares sobre el plano</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Proyectar mediciones de los dientes mandibulares sobre el plano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Mediciones de la arcada</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Anchura superior 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Anchura superior 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Anchura inferior 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Anchura inferior 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Dirección de altura inferior</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Dirección de altura superior</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Punto superior de la arcada inferior</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Punto superior de la arcada superior</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Anchura 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Anchura 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Dirección de altura</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Punto superior de la arcada</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Longitud de la arcada superior</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Longitud de la arcada inferior</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Altura superior</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Altura inferior</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Guardar los valores actuales como referencia</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Diente fantasma</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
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
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Rellenar la ficha médica...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Sección rellenada</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Sección vacía</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Sección rellenada en parte</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Sección no aplicable</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Ficha médica PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Protocolo antropométrico PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Cefalometría PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Ficha médica</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Guardar la ficha médica</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>El archivo %1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>No se pudo escribir el PDF de la ficha médica en %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Guardar el protocolo antropométrico</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Protocolo antropométrico</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>No se pudo escribir el protocolo en %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>No se ha realizado ninguna cefalometría</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Opciones de importación STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Seleccione las opciones de importación del archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centrar geometría 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Invertir geometría 3D</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>La escala debe ser mayor que 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Biblioteca de scan bodies</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Usar scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importación de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Se encontraron %1 scan bodies listos para importar</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Error al importar la biblioteca</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importados %1 scan bodies.
Omitidos %2 scan bodies.
Sobrescritos %3 scan bodies.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importación finalizada correctamente</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>No se importó ningún scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Establecer nota</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Establecer la nota más reciente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Establecer la nota más antigua</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Establecer modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Configuración del set-up semiautomático</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Longitud actual del contorno: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Anchura 3-3 actual: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Anchura 6-6 actual: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Altura actual: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Longitud actual: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Seleccionar biblioteca de brackets</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Seleccione el juego de brackets de la arcada superior</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Seleccione el juego de brackets de la arcada inferior</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Datos del usuario </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Comentarios </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Enviar también estos comentarios a mi correo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Error de correo electrónico</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>El correo electrónico es incorrecto. Compruébelo e introdúzcalo de nuevo</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>¡Mensaje enviado!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Definir atajos</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Atajo de la operación seleccionada:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Asignar nuevo atajo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>El nuevo atajo ya está asignado a:</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer predeterminado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>information</source>
        <translation>información</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Los nuevos atajos de teclado funcionarán tras reiniciar el programa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [sin fecha]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Mostrar corte izquierdo del volumen</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Mostrar corte frontal del volumen</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Mostrar corte derecho del volumen</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Borrar puntos</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Borrar último punto de la vista superior</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Borrar último punto de la vista inferior</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponer cada parte por separado</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Transformación común</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Marcar puntos quirúrgicos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Cortar exterior</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Cortar plano superior</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Cortar plano inferior</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformaciones</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Error al cortar el objeto 3D</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Compruebe que las posiciones de los planos «posterior» y «frontal» están fuera de la estructura del objeto</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Guía quirúrgica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Referencia del cliente</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Tipo de plan de cirugía virtual</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objetos de la arcada inferior</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objetos antes del tratamiento</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objetos después del tratamiento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Subir pestaña</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Bajar pestaña</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Tomar imagen</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Ubicación de la imagen</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Dentro del archivo de modelo</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>En la carpeta global de imágenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Segmentación de dientes por lotes</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Quitar archivos no seleccionados</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>No seleccionar ninguno</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Archivos añadidos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Añadiendo archivos al procesamiento por lotes</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Mostrar consejos</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de tratamiento</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Problema principal</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. ¿Necesita esta persona tratamiento previo a la ortodoncia?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnóstico</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Plan de tratamiento</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Otra información</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Objetivo del tratamiento</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Descripción principal del tratamiento</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brackets utilizados</translation>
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
        <translation>Frecuencia de visitas</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Recomendaciones de tratamiento</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Recomendaciones de retención</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Dispositivos médicos utilizados</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Tiempo del dispositivo</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Guardar dispositivo</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Eliminar dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Añadir información del dispositivo</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Indique el nombre del dispositivo</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nombre del arco</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Tiempo del arco</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Añadir arco</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Guardar arco</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Eliminar arco seleccionado</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Añadir información del arco</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Indique el nombre del arco</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Tratamientos adicionales</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nombre del tratamiento</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Tiempo de tratamiento</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Añadir tratamiento</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Guardar tratamiento</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Eliminar tratamiento seleccionado</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Añadir información del tratamiento</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Indique el nombre del tratamiento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Secuencias definidas</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Añadir secuencia para apiñamiento &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Añadir secuencia para apiñamiento &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Introduzca un número de semanas correcto</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo versión 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Compatibilidad con macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Deshacer/Rehacer en todas las funciones</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Compatibilidad con la segmentación de dientes</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Cambios en el articulador virtual</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Distintos temas</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Nueva vista de comparación</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Modo de macromediciones modificado</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Compatibilidad con transparencia corregida</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Compatibilidad con varios planos</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Nueva medición plano a plano</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Cambios en las notas del usuario</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Cambios en la toma de imágenes</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo versión 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Añadir y calibrar imágenes en el modelo</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superposición de puntos condilares mediante radiografía</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo versión 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Colocación de dientes con brackets en los arcos</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Articulador virtual</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo versión 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Desactivar la mandíbula o el maxilar desactiva también todos los subobjetos vinculados</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 tipos de cuadrícula en todas las dimensiones</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo versión 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Análisis del índice PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Oclusión 3D</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo versión 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nuevas versiones de idioma y su gestión automática</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Herramienta de guías</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo versión 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Mediciones de longitud de arcada</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Regla (visibilidad configurable)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo versión 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Transparencia de dientes mejorada</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Zoom del oclusograma</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Ver imagen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Establecer imagen como cefalometría</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Dirección de la nariz</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longitud [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Reflejar horizontalmente</translation>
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
        <translation>Movimiento mandibular</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Cóndilos</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Rotar alrededor del cóndilo derecho</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Rotar alrededor del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotación alrededor de los cóndilos</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Rotación del cóndilo derecho</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Rotación del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusión</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Ángulo de la eminencia izquierda</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Ángulo de la eminencia derecha</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Marcar puntos de los cóndilos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Objetos en movimiento</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Radiografía</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Posición Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Radiografía frontal</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Puntos de referencia</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Seleccionar punto</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusión</translation>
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
        <translation>Masticación derecha</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Masticación izquierda</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Masticación</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Examen desconocido</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Altura maxilar:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Altura mandibular:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Iniciar férula</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Crear férula</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Cancelar férula</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Creando férula...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Error al crear la férula</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Error durante la creación de la férula</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Férula</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Se ha tomado el contorno de la férula. No se construye ninguna malla de férula a partir de él.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Haga clic en los puntos del contorno de la férula sobre el modelo (modo «Elegir punto»).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>¿Dónde añadir?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>¿Dónde desea añadir los recursos?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Modelo principal</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modelo activo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Nombre no válido «%1»: un nombre debe ser un solo elemento de ruta, sin «/», «\», «..» ni caracteres de control.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Error de FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>El servidor FTP del laboratorio no está configurado.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>No se pudo abrir el archivo local %1 para escribir.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>No se pudo escribir el archivo local %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>no se puede leer el archivo local</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>La ruta del archivo local o remoto está vacía.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>El archivo local no existe.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>No se pudo eliminar el archivo existente de la carpeta temporal.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>No se pudo copiar el archivo a la carpeta temporal.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>El archivo %1 no está en el servidor.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>No se pudo escribir el archivo %1 en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>El modelo está en revisión. Contacte con la oficina de Kambrio para más información.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Hay un pedido de alineadores pendiente. Contacte con la oficina de Kambrio para más información.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Error no reconocido. Contacte con la oficina de Kambrio para más información.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Introduzca el nombre completo del paciente</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>No se pudo eliminar el archivo de la carpeta temporal.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Hay un pedido pendiente. ¿Desea iniciar un nuevo proceso para este modelo?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>El pedido ya se realizó. Contacte con la oficina de Kambrio para más información</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Estas carpetas del servidor del laboratorio tienen nombres no utilizables y se omitieron: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>La descarga de %1 está incompleta: %2; el archivo local no se modificó.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>La descarga de %1 está incompleta o dañada: %2; el archivo local no se modificó.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>No se envió ninguna geometría al hilo</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>No se puede escribir el archivo PDF</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Generando el diagrama</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>No hay geometría cargada</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>No hay matrices con nombre</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>No hay dientes</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> superior - fusionado</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> inferior - fusionado</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> superior - fusión TERMINADA</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> inferior - fusión TERMINADA</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Error al fusionar %1: la operación booleana sobre %2 no dio una malla cerrada. No se añadió nada.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fusionando</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>No hay ningún paso del set-up que fusionar: cree primero el set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>no tiene caras</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>sus aristas abiertas no forman ningún bucle</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>un borde abierto de %1 aristas no es un contorno simple visto de frente</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>un parche sobre su borde abierto atravesaría la arcada (%1 caras)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>los parches dejan %1 aristas abiertas y %2 aristas compartidas por más de dos caras</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>no se creó ninguna malla</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Error al fusionar %1: no se pudo cerrar el borde abierto del escaneo %2 para la fusión (%3). No se añadió nada.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>El bracket no se pudo colocar en la cara vestibular del diente %1 y no se pegó.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Falta un diente o un diente no tiene todas las mediciones, por lo que el algoritmo NO funcionará</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Ver imagen</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>¡Error al generar el implante!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Colocación del implante</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Ya tiene un implante en el diente %1. ¿Seguro que desea sustituirlo?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>el certificado del servidor no es de confianza</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>el certificado del servidor es para otro nombre de host</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>el certificado del servidor ha caducado</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>el servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>no se encontró el nombre de host del servidor</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>El servidor no está disponible</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>El servidor no está disponible: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>el servidor no dio ninguna respuesta utilizable</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>el servidor del laboratorio no está configurado</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Error al enviar el mensaje</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>No se pudo abrir el archivo

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>no hay ningún servidor de correo configurado</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>el servidor de correo respondió: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Respuesta inesperada del servidor SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>la dirección del remitente o del destinatario no se puede usar</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Rotación alrededor del eje longitudinal: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Añadir imagen al modelo</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Error al cargar el archivo. Formato no reconocido.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [sin fecha]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Diente actual</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Una arcada</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Todos los dientes</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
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
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>No volver a mostrar.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Último abierto 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Último abierto 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Último abierto 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Último abierto 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zona de seguridad está por debajo del valor seguro (%1 mm). No recomendamos usarla. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generando la ficha médica...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Diente:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analizando el modelo...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>rellenando agujeros...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creando juego de brackets...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Creando juego de movimientos...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimizando...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Añadiendo conos...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Eliminando objetos pequeños...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Exportando modelo...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Entrevista del doctor</translation>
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
        <translation>Análisis del modelo</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Índice PAR</translation>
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
        <translation>desplazamiento</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Análisis ruso</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Simetría</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Alturas dentales</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up manual</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orquídea</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic derecho para marcar un punto del contorno</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic derecho en un punto del contorno para añadir un punto nuevo</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic derecho en un punto del contorno para eliminarlo</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Articulador virtual, protrusión: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Articulador virtual, rotación alrededor de los cóndilos: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Articulador virtual, rotación alrededor del cóndilo derecho: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Articulador virtual, rotación alrededor del cóndilo izquierdo: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotación %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Desplazamiento %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic derecho en el modelo para marcar un punto de superposición</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Ha marcado %n punto</numerusform>
            <numerusform>Ha marcado %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic derecho para marcar un punto de cirugía</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic derecho para marcar el punto del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Clic derecho para añadir una región de nota</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic derecho para marcar el punto del cóndilo derecho</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic derecho para marcar un punto del sistema de coordenadas global</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic derecho para elegir el objeto a dividir</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic derecho para marcar un punto de medición</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic derecho para marcar un punto de macromedición</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic derecho para marcar un punto de guía</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic derecho para marcar un punto del plano</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic derecho para marcar un punto de simetría</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>No puede marcar más de un punto en el mismo lado del eje «y» a la vez</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic derecho para marcar los puntos de la guía de fresado</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Colisión detectada</translation>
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
        <translation>Dientes superiores recortados</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Dientes inferiores recortados</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentación de dientes...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Detectando contornos...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Buscando contornos...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>El contorno ya está creado</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Marque al menos 4 puntos</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Creando el contorno del diente...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Creando la guía de fresado...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Guía de fresado</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Perforando orificios en el objeto...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cortando objetos...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punto a punto</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Área del segmento</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punto a plano</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plano a plano</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachment modificado</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Modificar el attachment puede afectar al tratamiento con alineadores existente</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up modificado</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>El set-up se ha modificado. Al aplicar los cambios se eliminarán los datos de alineadores existentes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Se ha alcanzado el número máximo de attachments para %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Elegir foto de las imágenes del modelo</translation>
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
        <translation>Estudio de comparación</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Guardar XML como</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generando XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Primer maxilar</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Primera mandíbula</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Segundo maxilar</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Segunda mandíbula</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Fehler beim Speichern der PDF-Datei</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Teilindex</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Erw. Teilindex</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Teilabweichung</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Oberkiefer-Index</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Oberkiefer erw. Index</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Oberkiefer-Abweichung</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Unterkiefer-Index</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Unterkiefer erw. Index</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Unterkiefer-Abweichung</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Gesamtindex</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Erw. Gesamtindex</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Gesamtabweichung</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Gemessener Index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Erwarteter Index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>OK gemessen</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>OK erwartet</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>OK-Abweichung</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>UK gemessen</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>UK erwartet</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>UK-Abweichung</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Anteriores Verhältnis</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Oberkiefer Platz PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Oberkiefer Platz I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Oberkiefer Platz CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Oberkiefer Platz gesamt</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Oberkiefer Zahnbreite PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Oberkiefer Zahnbreite I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Oberkiefer Zahnbreite CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Oberkiefer Zahnbreite gesamt</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Oberkiefer Leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Oberkiefer Leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Oberkiefer Leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Oberkiefer Leeway gesamt</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Aufbau / Stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Unterkiefer Platz PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Unterkiefer Platz I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Unterkiefer Platz CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Unterkiefer Platz gesamt</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Unterkiefer Zahnbreite PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Unterkiefer Zahnbreite I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Unterkiefer Zahnbreite CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Unterkiefer Zahnbreite gesamt</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Unterkiefer Leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Unterkiefer Leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Unterkiefer Leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Unterkiefer Leeway gesamt</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTROM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Oberkiefer S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Oberkiefer S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Oberkiefer S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Oberkiefer SUMME 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Oberkiefer S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Oberkiefer S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Oberkiefer S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Oberkiefer SUMME 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Oberkiefer Diskrepanz</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Unterkiefer S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Unterkiefer S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Unterkiefer S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Unterkiefer SUMME 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Unterkiefer S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Unterkiefer S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Unterkiefer S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Unterkiefer SUMME 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Unterkiefer Diskrepanz</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Summe obere Schneidezähne</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Oberkiefer ant. gemessen</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Oberkiefer ant. erwartet</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Oberkiefer ant. Abweichung</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Oberkiefer post. gemessen</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Oberkiefer post. erwartet</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Oberkiefer post. Abweichung</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Unterkiefer ant. gemessen</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Unterkiefer ant. erwartet</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Unterkiefer ant. Abweichung</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Unterkiefer post. gemessen</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Unterkiefer post. erwartet</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Unterkiefer post. Abweichung</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Summe untere Schneidezähne</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Oberkiefer rechts gemessen</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Oberkiefer rechts erwartet</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Oberkiefer rechts Abweichung</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Oberkiefer links gemessen</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Oberkiefer links erwartet</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Oberkiefer links Abweichung</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Unterkiefer rechts gemessen</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Unterkiefer rechts erwartet</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Unterkiefer rechts Abweichung</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Unterkiefer links gemessen</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Unterkiefer links erwartet</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Unterkiefer links Abweichung</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Oberkiefer gemessen</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Oberkiefer erwartet</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Unterkiefer gemessen</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Unterkiefer erwartet</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR-INDEX</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Analyse als PDF speichern unter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Patient: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Set_Me_In_Settings</translation>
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
        <translation>Koronal</translation>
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
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Die Kephalometriedatei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Bitte geben Sie den vollständigen Namen des Patienten ein</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Fertigstellen nicht möglich. Es wurden nicht alle Punkte gesetzt</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Die Ergebnisdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Modelldatei</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Ergebnisdatei öffnen</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Möchten Sie die Ergebnisdatei öffnen?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Bericht zur kephalometrischen Chirurgie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Notiz wählen</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>keine lesbare DICOM-Datei</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>enthält kein Bild</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>gehört zu einer anderen Serie</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>Bild mit %1 x %2 Pixeln, die Serie hat %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>die Multiframe-Datei %1 wird allein geladen</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>gleiche Schichtposition wie %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>gleiche Instanznummer wie %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 Datei des Ordners wurde nicht in das Volumen übernommen:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n Datei des Ordners wurde nicht in das Volumen übernommen:</numerusform>
            <numerusform>%n Dateien des Ordners wurden nicht in das Volumen übernommen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  und %n weitere</numerusform>
            <numerusform>  und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 Datei enthält keine Bildposition: Die Schichten werden nach ihren Instanznummern geordnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n Datei enthält keine Bildposition: Die Schichten werden nach ihren Instanznummern geordnet.</numerusform>
            <numerusform>%n Dateien enthalten keine Bildposition: Die Schichten werden nach ihren Instanznummern geordnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Alle Dateien haben dieselbe Bildposition: Die Schichten werden nach ihren Instanznummern geordnet.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Die Schichten haben ungleiche Abstände (%1 bis %2 mm); das Volumen verwendet %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>dem Zertifikat des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>das Zertifikat des Servers gilt für einen anderen Hostnamen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>das Zertifikat des Servers ist abgelaufen</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>der Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>der Server bietet keine verschlüsselte Verbindung an</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>die Antwort des Servers ist keine FTP-Antwort</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Die Netzwerkbibliothek libcurl konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>Die Suche würde %1 Rechenschritte benötigen, mehr als %2. Bitte wählen Sie weniger Schritte oder weniger Achsen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Beste Okklusion wird gesucht...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kollisionen zwischen
Zähnen werden geprüft</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Set-up-Schritte werden berechnet...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Sicherheitszonen werden geprüft...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Das gewählte Abutment kann nicht ausgerichtet werden: Der Winkel des oberen Segments wäre zu groß</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zahn: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Phantom)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>XML wird erzeugt...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Okklusion wird berechnet...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Kollisionen werden berechnet...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Objekt wird entfernt</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Der Schnitt konnte die Schnittfläche nicht bei jedem Modell schließen: Einige Teile bleiben offen.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kollisionen zwischen Zähnen werden geprüft</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Objekt wird geteilt...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zwischenschritt</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Set-up-Abstände werden berechnet</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Rechter Kondylus</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Linker Kondylus</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Inzisalpunkt</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Möchten Sie %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturierung...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Zahnsegmentierung...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Kegel werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Der Abstand zwischen Punkt %1 und %2 beträgt
    %3 mm in der ersten verglichenen Studie
    %4 mm in der zweiten verglichenen Studie

Bitte prüfen Sie, ob die Punkte richtig gesetzt sind</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Der Abstand zwischen Punkt %1 und %2 beträgt
    %3 mm im Mivo-Modell
    %4 mm in den Volumendaten (DICOM-Dateien)

Bitte prüfen Sie, ob die Punkte richtig gesetzt sind</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Verdächtige Punkte</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>um Zahn %1 gesetzte Punkte: nur %2; setzen Sie mindestens 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>die Kontur von Zahn %1 ist leer; wählen Sie den Zahn erneut</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>die Kontur von Zahn %1 verläuft nicht an den um ihn gesetzten Punkten entlang; verschieben Sie sie auf die Gingiva um die Krone</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>die Kontur von Zahn %1 umschließt die um ihn gesetzten Punkte nicht</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>die Kontur von Zahn %1 umläuft auch Zahn %2; setzen Sie die Punkte von Zahn %1 zwischen die beiden Zähne</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>innerhalb der Kontur von Zahn %1 steht keine Krone; setzen Sie die Punkte um die Basis der Krone</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>der Schnitt von Zahn %1 schließt sich nicht um seine Krone; prüfen Sie seine Kontur</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>Oberkiefers</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>Unterkiefers</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>die Kontur von Zahn %1 verläuft am Rand des Scans; setzen Sie sie auf die Gingiva innerhalb des Scans</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>der Kiefer konnte entlang der Kontur von Zahn %1 nicht geschnitten werden; prüfen Sie, ob sie um die Basis der Krone verläuft</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Die Flächen von „%1“ sind an %2 Kanten gegensätzlich orientiert, und das lässt sich nicht angleichen (eine einseitige Fläche). Schnitte, Lochfüllung und boolesche Operationen können dort fehlschlagen.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>die Gingiva, die dort bleibt, wo das Loch von %1 auf das des Nachbarn trifft, durchdringt sich selbst; setzen Sie die Punkte von %1 zwischen den Zähnen etwas weiter von denen des Nachbarn entfernt</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>der Scan des %1 durchdringt sich bei %2 selbst, und mit ihm die nach dem Schnitt verbliebene Gingiva; die Zähne sind geschnitten</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>Zahn: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Die Löcher konnten nicht gefüllt werden.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Nicht genügend Speicher, um die Löcher dieses Modells zu füllen.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Das Loch ist zu groß zum Füllen. Sind die Einheiten des Modells Millimeter?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n Kante bliebe offen</numerusform>
            <numerusform>%n Kanten blieben offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n Kante würde von mehr als zwei Flächen geteilt</numerusform>
            <numerusform>%n Kanten würden von mehr als zwei Flächen geteilt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>die Oberfläche würde sich an %n Fläche selbst schneiden</numerusform>
            <numerusform>die Oberfläche würde sich an %n Flächen selbst schneiden</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Die Löcher konnten nicht gefüllt werden: %1. Das Modell wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>jede Füllfläche über dem Rand des Lochs würde das Modell durchdringen</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>das Loch mit %1 Kanten bei (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>%1 von %2 Löchern wurden gefüllt. Nicht gefüllt: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Die Löcher konnten nicht gefüllt werden: %1 Das Modell wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>die Füllfläche über einem Rand mit %1 Kanten würde %2 mm² bedecken, mehr als das Doppelte der %3 mm², die ihr Rand umspannt</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>die Füllfläche über einem Rand mit %1 Kanten würde %2 mm über ihren Rand hinausreichen, der %3 mm groß ist</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Die Studie hat keine Patientenakte.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Die Studie hat keinen Patientendatensatz.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Die Patientenakte hat keinen Dateinamen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Die Datei %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Der PDF-Writer für %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Seite %1 der Patientenakte konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Die Patientenakte konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Die Patientenakte konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Neues Implantat erstellen</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Implantat bearbeiten</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Die Anamnesedatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Die Anamnesedatei kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlungsplan</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>3D-Objekt wird erstellt</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>Das 3D-Objekt hätte mehr als %1 Dreiecke. Verwenden Sie eine niedrigere Qualitätsstufe oder einen höheren Schwellenwert.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Es gibt kein Volumen, aus dem ein 3D-Objekt erstellt werden kann.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Die Schichten des Volumens sind unterschiedlich groß.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nicht genügend Speicher. Verwenden Sie eine niedrigere Qualitätsstufe.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Das Erstellen des 3D-Objekts wurde abgebrochen.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Kein Teil des Volumens liegt über dem Schwellenwert.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Beim Schwellenwert %1 wäre die Oberfläche der Rand des Volumens selbst und keine Struktur darin. Wählen Sie einen höheren Schwellenwert.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Die Datei ist zu groß für eine Makrodatei: %1 Bytes (höchstens %2 Bytes).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Keine Makrodatei</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Fehler bei der Speicherzuweisung</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Modelldatei wird geladen</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Fehler beim Laden der Modelldatei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Bereiche</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Designs</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>Attachment-&amp;Größen</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Studie öffnen</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Modelldatei zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Studie zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Nächstes Modell öffnen</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelle verwalten</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikulatordatei öffnen</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Modelldatei speichern</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Modelldatei speichern unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML erzeugen</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Modelldatei schließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Kugel laden</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Würfel laden</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Eine Kephalometrie mit diesem Namen existiert bereits. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Entfernen?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Möchten Sie diese Kephalometrie entfernen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Oberkiefer-STL-Datei importieren</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Unterkiefer-STL-Datei importieren</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>STL-Datei importieren</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM-Dateien importieren</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM-Dateien (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Die gewählte Datei ist keine gültige DICOM-Datei</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Möchten Sie alle Dateien aus dem Verzeichnis importieren?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>%1 DICOM-Dateien gefunden</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>DICOM-Dateien werden geladen</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Fehler beim Laden der DICOM-Datei(en)</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Ladewarnung</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 Dateien sind beschädigt und wurden ersetzt.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Obere Zähne werden zusammengeführt</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Untere Zähne werden zusammengeführt</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Patientenakte</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Artikulatordateien (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Artikulatordatei wird geladen</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Fehler beim Laden der Artikulatordatei</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Der Oberkiefer konnte nicht zusammengeführt werden: Die boolesche Operation ist bei %1 fehlgeschlagen. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Der Unterkiefer konnte nicht zusammengeführt werden: Die boolesche Operation ist bei %1 fehlgeschlagen. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelldateien (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Keine Objekte gefunden</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Attachment-Import</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Zugehörigen Zahn wählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Schablone</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Implantatansicht</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Kephalometriedatei wählen</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Kephalometriedateien (*.xml)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Kephalometriedatei (*.xml)</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Studiendatei laden</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Studiendateien (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Studiendatei wird geladen</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Fehler beim Laden der Studiendatei</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Diesem Fall können keine weiteren Modelle hinzugefügt werden</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Modelldatei laden</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Halbautomatische Modelle werden vorbereitet...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: Automatische Segmentierung ist nicht möglich.
Bitte die Zahnkonturen manuell festlegen.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: Zahnsegmentierung abgeschlossen!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Zahnsegmentierung (Stapel)</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Diese Dateien wurden übersprungen, ihre Ausgabedatei existiert bereits:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Disc-Container erstellen</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Verzeichnis für CD-Container wählen</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO-Dateien (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Studie wird gespeichert</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Fehler beim Speichern der Studiendatei</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>ISO-Datei wird erstellt</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Fehler beim Erstellen der ISO-Datei</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Neues Modell</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Das Modell wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Modelldatei (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Fehler beim Speichern der Modelldatei</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Modelldateien (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Modelldatei wird gespeichert</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Studie speichern</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Diese Datei wird auf Ihrem lokalen Rechner gespeichert. Auf dem Server von Kambrio ändert sie sich nicht.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Bericht Bohrschablone</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Bericht chirurgische Schablone</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Allgemeine Fallübersicht</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patientenname: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Journalnummer: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) Änderungen relativ zur Frankfurter Horizontalen</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive Werte nach koronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittale (z) Änderungen relativ zur Frontalebene</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive Werte nach anterior)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) Änderungen relativ zur Mediansagittalebene</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive Werte nach links)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) Abstände relativ zur Frankfurter Horizontalen</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittale (z) Abstände relativ zur Frontalebene</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) Abstände relativ zur Mediansagittalebene</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantate</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Implantateigenschaften</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Blendet die Symbolleiste der Implantateigenschaften ein oder aus</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Röntgendatei importieren</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>STL-Dateien (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>STL-Datei wird importiert</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Fehler beim Importieren der STL-Datei</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Labor-E-Mail</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Das Modell wurde hochgeladen, aber die E-Mail an das Labor wurde nicht gesendet: %1

E-Mail erneut senden?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>die E-Mail-Einstellungen des Labors sind unvollständig</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Dateiname des hochgeladenen Modells</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>STL-Datei wird für den Upload exportiert...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Datei-Upload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt exportiert. Schalten Sie den Computer nicht aus, bevor die nächste Meldung erscheint.
Bitte prüfen Sie innerhalb der nächsten Stunde Ihr Postfach</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Studiendatei wird hochgeladen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Das Modell wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Geben Sie die KUNDEN-ID ein, an die dieses Modell hochgeladen werden soll: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Studiendatei wird hochgeladen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Gebrauchsanweisung</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Programmoberfläche zurücksetzen</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Sichtbare Objekte einzeln exportieren</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Volumen anzeigen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Umriss anzeigen</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Ebenen anzeigen</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Hohe Volumenqualität anzeigen</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>MIP anzeigen</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>3D-Objekte anzeigen</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Okklusion anzeigen</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Okklusion aktualisieren</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Kollisionen anzeigen</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Okklusionskontakte anzeigen</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM-Ansicht</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramaansicht</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sechs Ansichten</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Eigene Ansichten</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Überlagerungsansicht</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Eine Ansicht</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Vier Ansichten</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Zwei Ansichten</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Okklusionsansicht</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Objekt drehen</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Objekt skalieren</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Drehpunkt verschieben</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Ansicht von vorn</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Ansicht von oben</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Alle Reiter ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Standardreiter anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>DICOM rechts und links tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>DICOM oben und unten tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>DICOM vorn und hinten tauschen</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>3D-Objekt aus Volumen erstellen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Obere Objekte zusammenführen</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Untere Objekte zusammenführen</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Obere Objekte aus Ansicht zusammenführen</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Untere Objekte aus Ansicht zusammenführen</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Sockel ausblenden</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Linke Seite ausblenden</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Rechte Seite ausblenden</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivische Ansicht</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereoansicht</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Oberkiefer anzeigen</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Unterkiefer anzeigen</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Beide Kiefer anzeigen</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Schnitt an aktueller Ebene</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverser Schnitt</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Messung Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmessung</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referenzpunktmessung</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Messung Ebene zu Ebene</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Messungen drucken</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Ansicht drucken</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Ansicht drucken (weißer Hintergrund)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Modell drucken: Vorderansicht 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Modell drucken: linke Ansicht 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Modell drucken: rechte Ansicht 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Modell drucken: Ansicht von oben 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Modell drucken: Ansicht von unten 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Okklusion drucken</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Studie sperren</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Modell hochladen</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelle überlagern</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Überlagerung aufheben</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Halbautomatisches Set-up</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Oval laden</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Trapez laden</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Endposition</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-Objekt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PAR-Index oberes rechtes Segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PAR-Index oberes anteriores Segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PAR-Index oberes linkes Segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PAR-Index unteres rechtes Segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PAR-Index unteres anteriores Segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PAR-Index unteres linkes Segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PAR-Index bukkale Okklusion rechts:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PAR-Index Overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PAR-Index Overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PAR-Index Mittellinie:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PAR-Index bukkale Okklusion links:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Zahn 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Zahn 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Zahn 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Zahn 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Zahn 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Zahn 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Zahn 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Zahn 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Zahn 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Zahn 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Zahn 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Zahn 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Zahn 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Zahn 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Zahn 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Zahn 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Zahn 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Zahn 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Zahn 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Zahn 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Zahn 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Zahn 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Zahn 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Zahn 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Zahn 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Zahn 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Zahn 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Zahn 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Zahn 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Zahn 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Zahn 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Zahn 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Mesiodistale Zahnbreiten:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Mesiodistale Zahnhöhen:</translation>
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
        <translation>Messung 16 BIS 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Messung 14 BIS 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Messung 36 BIS 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Messung 34 BIS 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Messung Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Erste Symbolleiste</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Zweite Symbolleiste</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Dritte Symbolleiste</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Dieses Dokument beruht auf einem Patientenfall, der in der Software %1 erstellt wurde, und auf Angaben, die ein Benutzer dieser Software eingegeben hat. Der Benutzer der Software %1 trägt die alleinige Verantwortung für den Patientenfall sowie für die Richtigkeit, Vollständigkeit und Angemessenheit aller eingegebenen Angaben. Dieses Dokument stellt weder im Einzelfall noch allgemein eine Beratung durch %1 und/oder seine verbundenen Unternehmen und Partner dar und ersetzt nicht die Diagnose eines entsprechend qualifizierten Zahnarztes. %1 und seine verbundenen Unternehmen &amp; Partner schließen daher ausdrücklich jede Haftung für direkte, Folge-, Neben-, indirekte, Straf- oder sonstige Schäden aus, die aus diesem Dokument oder im Zusammenhang damit oder aus Fehlern oder Unvollständigkeiten der in die Software %1 eingegebenen Angaben entstehen.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Kundenreferenz</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>Hersteller von</translation>
    </message>
    <message>
        <source>view</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modell 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Modellokklusion</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Modellmessungen</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Objekt wählen</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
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
        <translation>SVNR:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Praxis-ID:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scandatum:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PATIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>FALL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>PDF speichern unter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Fehler beim Speichern der PDF-Datei</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Stripping wird berechnet</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Bestellung erfolgreich aufgegeben.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Fehler beim Erstellen des 3D-Objekts</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volumenbereich </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nicht genügend Speicher. Verwenden Sie eine niedrigere Qualitätsstufe.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Die gewählte Bilddatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Verwaltungsdialog öffnen</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Objekttypen des Weichgewebes zurücksetzen</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Attachments exportieren</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Kugel laden</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>PDF mit sechs Ansichten erzeugen</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOM oben und unten tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOM vorn und hinten tauschen</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>MIP anzeigen</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Kollisionen erkennen</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Die maximale Anzahl an Attachments ist erreicht für %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>BOHRPROTOKOLL</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implantatdurchmesser</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Implantathöhe</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Werkzeugdurchmesser</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Höhe bis Anschlag</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton Gesamtindex: %1 %, erwartet: %2 %, Abweichung: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton Teilindex: %1 %, erwartet: %2 %, Abweichung: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström Oberkiefer S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, Diskrepanz: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström Unterkiefer S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, Diskrepanz: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, erwartet: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn Oberkiefer gemessen %1 mm, erwartet: %2 mm, Abweichung: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn Unterkiefer gemessen %1 mm, erwartet: %2 mm, Abweichung: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus Oberkiefer erwartet: %1 mm, Unterkiefer erwartet: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus Oberkiefer Abweichung: %1 mm, Unterkiefer Abweichung: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich Oberkiefer erwartet: %1 mm, linke Seite gemessen: %2 mm, linke Seite Abweichung: %3 mm, rechte Seite gemessen: %4 mm, rechte Seite Abweichung: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich Unterkiefer erwartet: %1 mm, linke Seite gemessen: %2 mm, linke Seite Abweichung: %3 mm, rechte Seite gemessen: %4 mm, rechte Seite Abweichung: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont Summe der oberen Schneidezähne: %1 mm, anteriore Breite erwartet: %2 mm, posteriore Breite erwartet: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont Oberkiefer Abweichung anteriore Breite: %1 mm, Abweichung posteriore Breite: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont Unterkiefer Abweichung anteriore Breite: %1 mm, Abweichung posteriore Breite: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Anteriores Verhältnis: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PAR-Index Summe:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Modelldateien (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Netzdateien (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>OBJ-Dateien (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>PLY-Dateien (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>VRML-Dateien (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Vom Oberkiefer ist nichts eingeblendet: Blenden Sie sein Modell, seine Zähne oder Attachments ein, um sie zusammenzuführen.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Vom Unterkiefer ist nichts eingeblendet: Blenden Sie sein Modell, seine Zähne oder Attachments ein, um sie zusammenzuführen.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Es gibt kein sichtbares Objekt zum Exportieren.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Die Modelle des Modellsatzes %1 wurden ersetzt. Die Ansichten zeigen den Modellsatz %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Öffnen Sie zuerst eine Studie mit Modellen.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Schwellenwert der Oberfläche (%1 bis %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Bestellt</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Ausgeführt</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>In Prüfung</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Wartet auf Ihre Bestätigung</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Benutzerkonto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server erreichbar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Anmeldung erfolgreich!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Sie sind jetzt angemeldet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Bestell-ID</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Nummer des Patienten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-Modelle</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Modellstatus</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Auswahlfehler</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Bitte wählen Sie das herunterzuladende Modell</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Modell speichern unter</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Qel-Dateien</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Das Modell wurde nicht korrekt heruntergeladen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Aligner-Modelle</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Schreibgeschütztes Modell</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Dieses Modell wird schreibgeschützt heruntergeladen.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Der Dateiname kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Bitte wählen Sie das anzunehmende Modell</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Bereits angenommene Bestellungen können nicht erneut angenommen werden. Laden Sie dieses Modell erneut hoch, um eine neue Bestellung zu starten, oder wenden Sie sich an Kambrio, um diese Bestellung zu klären</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Mit der Annahme dieses Modells wird bei Kambrio eine Aligner-Bestellung gestartet. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Möchten Sie wirklich annehmen?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; die lokale Datei wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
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
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Kieferschritte bearbeiten</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Wählen Sie die Zeilen, in denen jeder Kiefer fortschreitet</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Zahnschritte bearbeiten</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Wählen Sie die Zeilen, in denen der gewählte Zahn fortschreitet</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Abstände berechnen</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Die Aligner-Schritte als PDF-Diagramm speichern</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Aligner-Abstände werden berechnet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>PDF-Datei speichern unter</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramm.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Name und Datum</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Fallname:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Keine Geometrie geladen</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Keine Aligner</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Keine Zähne</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Kein Set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Schritt %1 wird berechnet</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Oberer Schritt %1 wird berechnet</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Unterer Schritt %1 wird berechnet</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Stripping wird berechnet für 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Breite %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu unten</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu oben</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segment (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Höhe %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Gemessener Index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Erwarteter Index</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Obere Schneidezähne gemessen</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Obere Schneidezähne erwartet</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Obere Schneidezähne Abweichung</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Untere Schneidezähne gemessen</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Untere Schneidezähne erwartet</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Untere Schneidezähne Abweichung</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Teilindex</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Erwarteter Teilindex</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Teilabweichung</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Summe obere Sechs</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Untere Sechs erwartet</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Untere Sechs Überschuss</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Summe untere Sechs</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Obere Sechs erwartet</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Obere Sechs Überschuss</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Gesamtindex</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Erwarteter Gesamtindex</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Gesamtabweichung</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Summe obere Zwölf</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Untere Zwölf erwartet</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Untere Zwölf Überschuss</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Summe untere Zwölf</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Obere Zwölf erwartet</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Obere Zwölf Überschuss</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Anteriores Verhältnis</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Oberkiefer Platz PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Oberkiefer Platz I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Oberkiefer Platz CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Oberkiefer Platz gesamt</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Oberkiefer Leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Oberkiefer Leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Oberkiefer Leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Oberkiefer Leeway gesamt</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Oberkiefer Aufbau / Stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Unterkiefer Platz PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Unterkiefer Platz I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Unterkiefer Platz CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Unterkiefer Platz gesamt</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Unterkiefer Leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Unterkiefer Leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Unterkiefer Leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Unterkiefer Leeway gesamt</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Unterkiefer Aufbau / Stripping</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Oberkiefer Zahnbreite PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Oberkiefer Zahnbreite I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Oberkiefer Zahnbreite CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Oberkiefer Zahnbreite gesamt</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Unterkiefer Zahnbreite PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Unterkiefer Zahnbreite I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Unterkiefer Zahnbreite CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Unterkiefer Zahnbreite gesamt</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Summe obere Schneidezähne (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Oberkiefer anterior gemessen</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Erwartete anteriore Breite</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Oberkiefer anteriore Abweichung</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Oberkiefer posterior gemessen</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Erwartete posteriore Breite</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Oberkiefer posteriore Abweichung</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Unterkiefer anterior gemessen</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Unterkiefer anteriore Abweichung</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Unterkiefer posterior gemessen</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Unterkiefer posteriore Abweichung</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Oberkiefer rechts gemessen</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Oberkiefer rechts Abweichung</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Oberkiefer links gemessen</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Oberkiefer links Abweichung</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>OK erwartet (rechts)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>OK erwartet (links)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Unterkiefer rechts gemessen</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Unterkiefer rechts Abweichung</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Unterkiefer links gemessen</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Unterkiefer links Abweichung</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>UK erwartet (rechts)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>UK erwartet (links)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Summe untere Schneidezähne</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Oberkiefer erwartet</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Oberkiefer-Abweichung</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Oberkiefer gemessen</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Unterkiefer erwartet</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Unterkiefer-Abweichung</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Unterkiefer gemessen</translation>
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
        <translation>Winkel 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Winkel 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Differenz 36/46 BC zu 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Achse aus Raster</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Neue Achse</translation>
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
        <translation>Räumlich</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Entlang Raster</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Oberes rechtes Segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Oberes anteriores Segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Oberes linkes Segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Unteres rechtes Segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Unteres anteriores Segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Unteres linkes Segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Bukkale Okklusion rechts</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Mittellinie</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Bukkale Okklusion links</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne im Unterkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne im Unterkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne im Oberkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne im Oberkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Breite der Zähne im Unterkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Breite der Zähne im Unterkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Breite der Zähne im Oberkiefer von</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Breite der Zähne im Oberkiefer von</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Teilanalyse:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Gesamtanalyse:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Um die Analyse zu starten, wählen Sie bitte einen Zahn im Analyse-Reiter.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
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
        <translation>%1 Summe S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 Summe S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 Diskrepanz</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 Norm</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 Toleranz</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analyseergebnis</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Halbautomatische Segmentierung</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Manuelle Segmentierung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Für dieses Modell ist keine automatische Segmentierung möglich.
Bitte die Zahnkonturen manuell festlegen.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Wählen Sie die Art der Segmentierung.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Die Zähne sind beschnitten.
 Gehen Sie zu „Zahnsegmentierung“, um Kegel hinzuzufügen.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Zahnsegmentierung abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Bracket-Messungen</translation>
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
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Rasterfarbe</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Oberkieferbogen</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Messungen Oberkieferbogen</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Unterkieferbogen</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Messungen Unterkieferbogen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktive Messung</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Symmetrieachse</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Oberkiefer Symmetrie links</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Oberkiefer Symmetrie rechts</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Unterkiefer Symmetrie links</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Unterkiefer Symmetrie rechts</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktive Horizontalebene</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktive Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktive Frontalebene</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Zahnkonturpunkte</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Nicht abgeschlossene Zahnkonturen</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Zahnkonturen</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Zahnachse</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Oberkieferbogen 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Unterkieferbogen 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Bogen-3D-Punkte 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Bogen-3D-Punkte 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Gelber Bracketbogen</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Blauer Bracketbogen</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Roter Bracketbogen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Druckpunkt</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Andere Elemente</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Grundmodell</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Abbrechen </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Standardwerte </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Vom Betriebssystem</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximale Bildgröße (in Pixeln)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Bilder nicht zuschneiden</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nicht auf Röntgenbilder anwenden</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format der Zahnbezeichnung:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Augenabstand im Stereomodus (in mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximaler Rotwert im Stereomodus</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximaler Cyanwert im Stereomodus</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Anfängliche Drehung der Sagittalansichten (in Grad)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Versatzschritt im Nachpositionierungsmodus</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Nur eine laufende Instanz des Programms zulassen</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Koordinatensystem anzeigen</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Messungen und Analysen in XML-Datei exportieren</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Export der Okklusionsstatistik in XML-Datei erzwingen</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Ebenen am Ende der Messungen anzeigen</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>PAR-Index-Segmente aus Zahnmessungen erstellen</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Glänzende Modelle anzeigen</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Eigenes Widget beim Start festlegen</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Modus eigenes Widget aktivieren</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Modus Reiter aktivieren</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Beim Start über neue Version informieren</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Höhe der Schneidezähne</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Drehung: Einzelschritt (in Grad)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Verschiebung: Einzelschritt (in mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplikator für Weichgewebsbewegung</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Größe der Messebene</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Transparenz der Messebene</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Größe der Messpunkte</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Nur Implantatumriss anzeigen</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Implantate in der 3D-Ansicht verschieben und drehen</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Informationsdialog beim DICOM-Import anzeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Ebenengröße</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Modelle immer aus folgendem Pfad öffnen</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Auswählen  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Update-Adresse verwenden</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>XY-Ebenen-Raster</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>YZ-Ebenen-Raster</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>ZX-Ebenen-Raster</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Raster beim Start anzeigen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Erstes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Zweites zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Drittes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Viertes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Fünftes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Dieses Tag verwenden</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>FTP-Host</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP-Port</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>FTP-Benutzer</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>FTP-Passwort</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Unverschlüsseltes FTP zulassen, wenn der Server kein TLS anbietet</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Warnung: Ohne TLS werden FTP-Passwort, Patientennamen und Studien unverschlüsselt übertragen und können unterwegs mitgelesen werden.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>FTP-Ordner des Labors verwalten</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Host des Labordienstes</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>SMTP-Host</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>SMTP-Benutzer</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTP-Passwort</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Bestellpostfach</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Update-Host</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Feedback-Postfach</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Feedback-SMTP-Host</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Feedback-SMTP-Passwort</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Nur Systemzertifikate</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Zertifizierungsstelle des Labors</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Zertifikate (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Aus dieser Datei kann kein Zertifikat gelesen werden; sie wird nicht als vertrauenswürdig eingestuft.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n Zertifikat zusätzlich zu denen des Systems vertrauenswürdig.</numerusform>
            <numerusform>%n Zertifikate zusätzlich zu denen des Systems vertrauenswürdig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labor</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Knochen </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Oberkieferbögen</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Unterkieferbögen</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Symbol für Tag wählen</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Die Sicherheitszone liegt unter dem sicheren Wert (%1 mm). Wir raten davon ab. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Bitte starten Sie das Programm neu, um die Einstellungen zu übernehmen</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Zahnwerte</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Bogenformen</translation>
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
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Brackets anzeigen</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Bögen anzeigen</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Anfang und Ende der Bögen berechnen</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Bogenform</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Anfang abschneiden</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Ende abschneiden</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Skalierung Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Drehung X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Drehung Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Drehung Z</translation>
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
        <translation>Versatz Mittelpunkt</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Bolton anzeigen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Zahnbreiten</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Breite 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Breite 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(UNDEFINIERT)</translation>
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
        <translation>Die Bögen beginnen und enden bereits an den äußersten Kontaktpunkten der Zähne (oder kein Zahn hat beide Kontaktpunkte): Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animation des virtuellen Artikulators</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation um die Kondylen</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation um den rechten Kondylus</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation um den linken Kondylus</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikulator-Untersuchung</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-Pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Okklusion berechnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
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
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Attachment bearbeiten</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Attachment-Auswahl</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Typ wählen</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Form wählen</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Größe wählen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Bukkal</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Freie Bewegung zulassen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Bracket-Messungen</translation>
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
        <translation>Bracketposition</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Verschiebeschritt:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Drehschritt:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Bracketsatz</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Bracketsatz wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Brackets entfernen</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Positionen kopieren von...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modell automatisch drehen</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliothek:</translation>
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
        <translation>Bracket verwenden</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Abstand zur Kante:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulation:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Abstand zum vorherigen:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Feinjustierung ein</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Schnittposition:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Kantenabstand:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Rein</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Raus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Bracket-Messungen</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Annehmen und Bögen</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Alle annehmen</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Obere Brackets annehmen</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Untere Brackets annehmen</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets auf Bögen</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Auf Bogen setzen, Kollisionen prüfen</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Auf Bogen setzen, Positionen zurücksetzen</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Liste verwendeter Brackets</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Katalogliste</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Modell an Server senden!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML erzeugen</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annahme aufheben</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Feinjustierung aus</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Annahme obere Brackets aufheben</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Annahme untere Brackets aufheben</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (rechts)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (links)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Die Bracket-Bibliotheken sind nicht installiert. IPA funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Die Zähne haben keine Messungen. IPA funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Bracketsatz wählen für:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Bracket ersetzen auf:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Bracketposition: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Bracket-XML speichern unter</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Brackets können nicht auf den unteren Bogen gesetzt werden, da dieser Bogen keine Berechtigung hat</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Brackets können nicht auf den oberen Bogen gesetzt werden, da dieser Bogen keine Berechtigung hat</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Brackets können nicht auf die Bögen gesetzt werden, da diese Bögen keine Berechtigung haben</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Brackets können nicht auf den Bogen gesetzt werden</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kollisionen zwischen Zähnen werden geprüft</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Positionen kopieren</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopieren von:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>In diesem Fall verwendetes Bracket:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> Grad</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Kephalometrie-Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Ergebnisse in Datei</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Alle Punkte zurücksetzen</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Punktnamen anzeigen</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Hilfebild anzeigen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Weichgewebe zeichnen</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Weichgewebe radieren</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Beschriftungsgröße</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Anpassungen zurücksetzen</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Entlang Hilfslinie verschieben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Durchzeichnung</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Zum Vergleich</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Weichgewebe</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Werte vergleichen</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Chirurgiebericht</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Ersten Kalibrierpunkt wählen</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Zweiten Kalibrierpunkt wählen</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Linienname ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Kephalometrie wird erstellt</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Kephalometrie bearbeiten</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Ohne festgelegtes Kephalometriebild ist keine Kephalometrie möglich.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Möchten Sie das Bild kalibrieren? Ohne Kalibrierung sind lineare Ergebnisse der Analyse nicht verfügbar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Möchten Sie die vorhandene Kephalometrie auf diesem Bild überschreiben?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Die Kephalometriedatei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Die Kephalometrie kann wegen einer ungültigen XML-Datei nicht geladen werden</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Möchten Sie ein Ergebnisbild hinzufügen?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Bildname eingeben:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kephalometriebild ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Fertigstellen nicht möglich. Es wurden nicht alle Punkte gesetzt</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Dieser Modellsatz hat keine Bilder. Das Fernröntgenbild liegt im Modellsatz %1: Wählen Sie diesen Modellsatz, um es zu durchzeichnen.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Dieser Modellsatz hat keine Bilder. Bilder liegen im Modellsatz %1: Wählen Sie diesen Modellsatz oder fügen Sie das Röntgenbild im Bereich Bilder diesem Satz hinzu.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Dieser Modellsatz hat keine Bilder. Fügen Sie zuerst das Röntgenbild im Bereich Bilder hinzu.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Ersten Punkt wählen</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Zweiten Punkt wählen</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Funktionstyp wählen</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Abstand Punkt-Punkt</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Abstand Punkt-Linie</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Abstand Linie-Linie</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Winkel aus 3 Punkten</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Winkel aus 2 Linien</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Abstand Punkt-Punkt auf Ebene</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Vorzeichenbehafteter Abstand Punkt-Punkt auf Ebene mit Referenzpunkt</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Vorzeichenbehafteter Winkel aus 3 Punkten</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Vorzeichenbehafteter Abstand Punkt zu Linie</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Längendifferenz der Strecken</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Summe von Funktionen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Punktname</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Punkt auf Linie projizieren</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Schnittlinie</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Punkt drehen</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Diesen Punkt ausblenden</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Punkt speichern</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Gewählten Punkt entfernen</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Linienname:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Senkrecht zum ersten Punkt</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Linie nicht am ersten Punkt enden lassen</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Senkrecht zum zweiten Punkt</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Linie nicht am zweiten Punkt enden lassen</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallel zu X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallel zu Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Diese Linie ausblenden</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Linie speichern</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Gewählte Linie entfernen</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Funktionsname</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Erstes Argument wählen</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Zweites Argument wählen</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Drittes Argument wählen</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Viertes Argument wählen</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Richtung des rechten Winkels</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Funktion hinzufügen</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Funktion speichern</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Gewählte Funktion entfernen</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Alle Punkte anzeigen</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Hilfebild hinzufügen</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Liste der Punkte:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Vorheriger Punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Nächster Punkt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Analysenamen bearbeiten</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Punkte bearbeiten</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Linien bearbeiten</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Funktionen bearbeiten</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Hilfebilder bearbeiten</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Standard rechts</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Standard links</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Standard RUS</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Bilddateien (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Kephalometrie-XML speichern unter</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Linie wählen</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Funktion wählen</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Funktionstyp ist nicht gewählt</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Fehler beim Speichern der Funktion</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Die Funktionsargumente dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Funktionsargumente sind nicht gewählt</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Fehler beim Hinzufügen der Funktion</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Funktionsname ist leer</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Funktionssymbol ist leer</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Funktionsname existiert bereits</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Funktionssymbol existiert bereits</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Die Abweichung der Funktion ist falsch definiert. Sie muss eine Zahl ungleich 0 sein</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Funktion als neu speichern</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Zu projizierenden Punkt wählen</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Zu projizierende Linie wählen</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Zu drehenden Punkt wählen</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Mittelpunkt wählen</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Drehzentrum wählen</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Zu drehenden Punkt wählen</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Zu projizierende Linie wählen</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Zu projizierenden Punkt wählen</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Ersten Punkt für Mittelpunkt wählen</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Zweiten Punkt für Mittelpunkt wählen</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Erste Schnittlinie wählen</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Zweite Schnittlinie wählen</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Die Linien dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Fehler beim Hinzufügen des Punkts</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Punktname ist leer</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Punktsymbol ist leer</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Punktname existiert bereits</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Punktsymbol existiert bereits</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Punkt als neu speichern</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Fehler beim Entfernen des Punkts</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Punkt wird in einer Funktion verwendet!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Fehler beim Hinzufügen der Linie</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Bitte wählen Sie die Linienpunkte</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Die gewählten Linienpunkte müssen verschieden sein</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Linienname ist leer</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Liniensymbol ist leer</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Liniensymbol existiert bereits</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Eine Linie mit diesen Punkten existiert bereits: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Linie als neu speichern</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Linienname existiert bereits</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Modelle zur Überlagerung wählen</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Erstes Modell</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Zweites Modell</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Kundenkonto</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Code-Suffix</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Angezeigter Name</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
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
        <translation>Gingiva ausblenden</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets auf Bögen</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Nur gewählter Zahn</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Nur Konturen</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Okklusion aktualisieren</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Zweiter Drehpunkt</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Bewegungseinschränkung</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Negatives Attachment laden</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment aus Katalog</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Attachments ausblenden</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Negative Attachments ausblenden</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Andere Attachments ausblenden</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Kollisionen</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetration</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Segmentierung starten: Das Modell wird analysiert und Sie wählen den Modus.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Unterkiefer: Setzen Sie mindestens vier Punkte um jeden unteren Zahn und klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Oberkiefer: Prüfen Sie die Konturen; erstellen Sie fehlende neu oder setzen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Unterkiefer: Prüfen Sie die Konturen; erstellen Sie fehlende neu oder setzen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Oberkiefer: Legen Sie den Kegel jedes Zahns fest.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Unterkiefer: Legen Sie den Kegel jedes Zahns fest.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Die Zähne sind geschnitten. Klicken Sie auf Weiter, um das Set-up vorzubereiten.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Oberkiefer: Wählen Sie einen Zahn und setzen Sie mindestens vier Punkte um ihn; dann den nächsten Zahn. Klicken Sie abschließend auf Weiter.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Segmentierung abbrechen</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Wählen Sie oben einen Zahn und setzen Sie dann mit Rechtsklick mindestens vier Punkte auf der Gingiva um ihn herum. Ein Punkt lässt sich mit der linken Maustaste ziehen.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Kontur entfernen</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Konturpunkte, die einem gezogenen Punkt auf jeder Seite folgen</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Kontur erstellen</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Konturen übernehmen</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Konturen finden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Kegelgröße</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Kegeldrehung</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Um die Zahnachse zu ändern, wählen Sie bitte einen Zahn im Kontur-Reiter.
Fügen Sie dann die Kegel hinzu.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Um Konturen festzulegen, wählen Sie bitte einen Zahn im Kontur-Reiter.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Um die Zahnachse zu ändern, wählen Sie bitte einen Zahn im Kontur-Reiter.
Schneiden Sie dann die Zähne.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Aligner erstellen</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Aligner-Schritte von der Ausgangs- zur Endposition</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Entlang der Positionen erstellen</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Aligner-Schritte durch jede Position zwischen Ausgangs- und Endposition</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Erforderliche Schritte</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Größte Bewegung zwischen zwei erforderlichen Schritten</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> Grad</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Größte Drehung zwischen zwei erforderlichen Schritten</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Schritte berechnen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Vorheriger erforderlicher Schritt</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Nächster erforderlicher Schritt</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Attachment-Import</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Zugehörigen Zahn wählen</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelldateien (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Keine Objekte gefunden</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Brackets können nicht auf den Bogen gesetzt werden</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Brackets können nicht auf den unteren Bogen gesetzt werden, da dieser Bogen keine Berechtigung hat</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Brackets können nicht auf den oberen Bogen gesetzt werden, da dieser Bogen keine Berechtigung hat</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Brackets können nicht auf die Bögen gesetzt werden, da diese Bögen keine Berechtigung haben</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Zahnsegmentierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Keine Konturen</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Bitte legen Sie mindestens eine Kontur fest</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Bitte prüfen Sie die Konturen an: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Set-up-Abstände werden berechnet</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Bitte setzen Sie mehr Punkte.
Erstellen der Kontur fehlgeschlagen! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Alle Konturen sind übernommen!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Alle Konturen sind fertig!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Erstellen Sie mindestens 1 Kontur</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Nach dem Übernehmen der vorhandenen Konturen können keine weiteren Konturen festgelegt werden!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Konturen können für dieses Modell nicht gefunden werden.
Versuchen Sie den manuellen Modus.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Konturen gefunden!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Zahnsegmentierung abgeschlossen!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Gewählt: KEINE</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Endposition</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Schritt des gewählten Zahns</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Position hinzufügen</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Neue Position aus der aktuellen Zahnstellung</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up aus Bogen</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up aus Brackets</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up aus 3D-Bogen</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Zahnabstände</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Kiefer</translation>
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
        <translation>Drehung [Grad]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Aligner-Schritte</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Max. Bewegung [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Max. Drehung [Grad]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Nur Oberkiefer</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Nur Unterkiefer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Kurven anzeigen</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Kurven global</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Weichgewebe simulieren</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Zahnposition aus Set-up</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Zahnposition aus Modell</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Gewählt: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Bild über dem Set-up</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maske...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Näher</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Weiter weg</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Mit der Ansicht neigen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Rechtsklick setzt einen Punkt. Linksklick auf einen Punkt und Ziehen verschiebt ihn.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Mit dem Mausrad vergrößern und verkleinern</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Punkte zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Layout kopieren</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Layoutnamen ändern</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Nur Oberkiefer: %1 Schritte</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Nur Unterkiefer: %1 Schritte</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Beide: %1 Schritte</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Ausgangsposition oben</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Ausgangsposition unten</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Position oberer Aligner - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Position unterer Aligner - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Zwischen Ausgangs- und Endposition bewegt sich kein Zahn: Es gibt keine Aligner-Schritte zu erstellen. Legen Sie zuerst die Endposition des Set-ups fest.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notiz festlegen</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Neueste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Älteste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Modell festlegen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Panoramapunkt hinzufügen</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Panoramaansicht erstellen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Punkt davor hinzufügen</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Punkt danach hinzufügen</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Alle Punkte entfernen</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Nervpunkt entfernen</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Nervpunkt davor hinzufügen</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Nervpunkt danach hinzufügen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervpunkte abschließen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 Ansichten</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 Ansichten</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Ansicht einpassen</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Kein Volumen geladen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnose erstellt von:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Wenn das Wachstum des Patienten abgeschlossen ist</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSE - Position der Schneidezähne korrigieren und Pubertät abwarten</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Bissprobleme</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Sagittal</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Art der Fehlstellung</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Klasse I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Klasse II/1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Klasse II/2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Klasse III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skelettal</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dental</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Kreuzbiss</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Scherenbiss</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skelettale Asymmetrie</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dentale Asymmetrie</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Tiefbiss</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Offener Biss</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Kreuzbiss vorn/hinten</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Frontal offener Biss</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Vorhandene Milchzähne</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopischer Durchbruch</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Überzählige Zähne</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Verzögerter Zahndurchbruch</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylose von Milchmolaren</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposition</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primäre Durchbruchsstörung</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatische Zahnverlagerung</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Nichtanlage bleibender Zähne</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Engstand</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Nur Brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skelettale Fehlstellung</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dentale Fehlstellung</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Erwachsen</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Fehlstellung</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Begleiterkrankung</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Kieferorthopädische Behandlung</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Behandeln</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Zusätzliche Geräte</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Nicht behandeln</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Behandlung KFO/Paro/Prothetik/Implantat</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Chirurgische Behandlung notwendig</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Kieferorthopädische Behandlung (Camouflage)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Wachstum abgeschlossen</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Begleiterkrankungen</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Zusätzliche Geräte</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Behandlungswirksamkeit</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Orthopädische Behandlung</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Wachstumsproblem</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Vorbehandlung</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Beobachtung, dann Behandlung</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Schmaler Kiefer</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Kein orthopädischer Effekt</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Alter des Patienten</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Alter &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Alter 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Alter &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Klasse 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Während der Pubertät</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Pubertät vorbei</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Klasse 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korrektur des frontalen Kreuzbisses</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>OK oder UK</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Alter &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Alter &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Fehlstellung in der Familie?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Fehlstellung in der Familie</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Keine Fehlstellung in der Familie</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Kurzes / langes Gesicht</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Behandeln </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertät</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>erwachsen</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Wachstum des Patienten abgeschlossen</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Begleiterkrankungen (z. B. Parodontitis, Kiefergelenkerkrankungen, viele fehlende Zähne, andere), die eine fachärztliche Behandlung erfordern</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Wachstum beeinflusst die Behandlungswirkung</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Chirurgie notwendig</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Kieferorthopädische Behandlung mit zusätzlichen Geräten (Camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Orthopädische / funktionelle Behandlung notwendig</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Wachstum erschwert die Behandlung</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Einleitende / begrenzte Behandlung empfohlen</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Beobachtung, dann kieferorthopädische Behandlung</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Beobachtung, dann kieferorthopädische Behandlung (ggf. Camouflage)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Fehlstellungen Klasse 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Fehlstellungen Klasse 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Tiefbiss/kurzes Gesicht, offener Biss/langes Gesicht</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Orthopädischer Effekt notwendig</translation>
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
        <translation>Fehlstellung betrifft:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>UK</translation>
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
        <translation>Hatte jemand in der Familie eine ähnliche Fehlstellung?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patient in der Pubertät</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Pubertät war</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camouflage möglich?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Patient vor oder zu Beginn der Pubertät?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Gesichtsmaske</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Bollard-Platten</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Durchgeführt</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Alter: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-Helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Alter: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Gaumenimplantate</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Alter: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Alter nicht entscheidend</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>BEHANDELN</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NICHT behandeln</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NICHT behandeln (Gerät)</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Vorerst NICHT behandeln</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSE - Pubertät abwarten</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSE - Chirurgie</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSE - Camouflage-Behandlung</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSE - Behandlung zur Korrektur des frontalen Kreuzbisses</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Klinische Untersuchung</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Sprache</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Gesichtsproportionen</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingivales Lächeln</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Beim Lächeln</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Schwarze Korridore</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Bewegungsumfang des Unterkiefers</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Zahnproportionen</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Gingivaaufbau</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Mundhygiene</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Professionelle Zahnreinigung</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Notwendige medizinische Behandlung</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Entzündungen</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Weitere Notizen</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Röntgen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Entzündung</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Orthopantomogramm</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Fernröntgenseitenbild</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Zahnröntgen</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Kiefergelenke</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Volumentomographie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrekt</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nicht korrekt</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Sprache korrekt</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Sprache nicht korrekt</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Bedeckt die Lippe beim Lächeln die oberen Schneidezähne übermäßig?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Im Normbereich</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingiva korrekt</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingiva nicht korrekt</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - schlecht</translation>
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
        <translation>5 - gut</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Ist eine professionelle Zahnreinigung erforderlich?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitis</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontitis</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Weitere Notizen?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Patienteninfo</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Ich habe die Panoramakurve erstellt</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Oberkieferimplantate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Zusätzliche Höhe</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Mit Hülsen</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Massive Basis</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Einsatzdurchmesser</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Einsatzhöhe bis Anschlag</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantate</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutments</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Hülsen</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Uns ist aufgefallen:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerven sind nicht erstellt</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerven sind ausgeblendet</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantate sind ausgeblendet</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Möchten Sie die Bohrschablone trotzdem erstellen?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Bohrschablone erstellen</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sicherheitszonen werden geprüft</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Bitte prüfen Sie den Abstand zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Fehler beim Erstellen der Bohrschablone</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Beim Erstellen einiger Teile der Bohrschablone ist ein Problem aufgetreten</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnese - SCHREIBGESCHÜTZT</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Datum der Anamnese:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP-Verwaltung</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP-Werkzeuge</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Hauptverzeichnis aktualisieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Verzeichnis erstellen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Modelldatei sperren</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Modelldatei sperren und herunterladen</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Gewählte Modelldatei entsperren</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Diese Datei löschen</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Verzeichnis erstellen</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Verzeichnisname: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Modell öffnen</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Möchten Sie das heruntergeladene Modell öffnen?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>Für Kunden GESPERRT</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Zur Prüfung an Kunden gesendet</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Vom Kunden gesendet</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Vom Kunden angenommen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Vordefiniert:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Gesamter Bereich</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Knochen</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Weichgewebe</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Atemwege</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>3D-Objekt erstellen</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Maske erstellen</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Leere Maske erstellen</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Maskenpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Maskenpunkte entfernen</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Keine Maske</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volumenbereich </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>3D-Objekt wird erstellt</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nicht genügend Speicher. Verwenden Sie eine niedrigere Qualitätsstufe.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Fehler beim Erstellen des 3D-Objekts</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Nicht genügend Speicher. Möchten Sie den Rückgängig-Verlauf löschen und es erneut versuchen?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Maskennamen ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Werkzeug Beste Okklusion</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Beste Okklusion für Objekt finden</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Verschiebung X-Achse</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Verschiebung Y-Achse</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Verschiebung Z-Achse</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Drehung X-Achse</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Drehung Y-Achse</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Drehung Z-Achse</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Verschiebung in die Berechnung einbeziehen</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Schrittweite (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Drehung in die Berechnung einbeziehen</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Schrittweite (Grad)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Erforderliche Rechenschritte: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notiz festlegen</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Neueste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Älteste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Minimalen Zahnabstand festlegen</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Mesiales Stripping des Zahns festlegen</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Distales Stripping des Zahns festlegen</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Minimalen Zahnabstand festlegen</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Distales Stripping des Zahns festlegen (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Mesiales Stripping des Zahns festlegen (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Modell festlegen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Rasterebenen</translation>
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
        <translation>Drehung (Grad)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Erziehungsberechtigte</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Ausweisart</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Ausweisnummer</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Neuen Erziehungsberechtigten hinzufügen</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Möchten Sie wirklich beenden, ohne zu speichern?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Personalausweis</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Führerschein</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Vorname: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Nachname: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Ausweisart: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Welche Art?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Ausweisnummer: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefonnummer: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Formular ausfüllen</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Bitte füllen Sie die Pflichtfelder aus</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-Mail-Fehler</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Die E-Mail-Adresse ist ungültig. Bitte prüfen und erneut eingeben</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Feld leer gelassen</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Möchten Sie den Erziehungsberechtigten ohne E-Mail hinzufügen?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>DICOM-Dateien öffnen</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Modelldatei laden</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Sockel entfernen</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Ausgeblendete Objekte entfernen</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okklusion</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Objekt teilen</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Öffnen Sie die DVT-Serie und stellen Sie das Bildfenster ein.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 DVT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Stellen Sie das Volumenfenster so ein, dass der Knochen sichtbar ist.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Knochen</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Laden Sie die Kiefermodelle und richten Sie sie aus.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modelle</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Zeigen Sie einen Kiefer an und entfernen Sie nicht benötigte Objekte.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Objekte</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Setzen Sie eine Linie um das Modell und schneiden Sie den Sockel ab.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Sockel</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Prüfen Sie die Modelle in den vier Ansichten.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Ansichten</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Prüfen Sie die Okklusion der Modelle.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Okklusion</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Legen Sie die Modelle über das DVT-Volumen.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Überlagerung</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Teilen Sie die Objekte in ihre Teile.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Teilen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Harmony-Box</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Wie soll ein neues Modell hinzugefügt werden?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Nur 3D-Modell hinzufügen</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Mit einem anderen Modell zusammenführen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implantatdurchmesser</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Implantatlänge</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Abutmentwinkel</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Abutmentdrehung</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingivahöhe</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kronenlänge</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Führendes Abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Abutment ausrichten</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Zwei Zylinder</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Führungshülse mit zwei Zylindern</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Zylinderabstand</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Innendurchmesser der Hülse</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Hülsenlänge</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Hülsendrehung</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Hülsenhöhe über Implantat</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Schablonenteile exportieren</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Möchten Sie das gewählte Implantat wirklich entfernen?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sicherheitszonen werden geprüft</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Bitte prüfen Sie den Abstand zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Der Upload-Ordner %1 fehlt oder ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Exportierte Objekte: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Datei-Upload</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekte exportiert. Schalten Sie den Computer nicht aus, bevor die nächste Meldung erscheint.
Bitte prüfen Sie innerhalb der nächsten Stunde Ihr Postfach</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Dem gewählten Implantat folgen</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Versatz entlang des Implantats</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Implantat-Editor</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Alle Schichten anzeigen</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Implantatschicht</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Anzahl der Segmente</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Schichtversatz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Bitte geben Sie den Namen des Herstellers ein.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Bitte geben Sie den Namen der Linie ein.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Bitte geben Sie den Namen des Implantats ein.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Das Implantat „%1 - %2 - %3“ ist bereits in der Implantatbibliothek!
Bitte ändern Sie den Namen des Implantats.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Das Implantat muss mindestens ein Segment haben.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Implantatzeichnung</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Gesamthöhe</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Implantatbibliothek</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Wax-up hinzufügen</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Implantat verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Möchten Sie das gewählte Implantat wirklich entfernen?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>%1 Implantate importiert. %2 Implantate übersprungen. %3 Implantate überschrieben.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Implantatbibliothek (*.il);;Implantatbibliothek (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Implantatimport</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Es wurden keine Implantate importiert.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fehler beim Importieren der Bibliothek</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>%1 Implantate zum Import gefunden</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Implantatbibliothek exportieren</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Nur gewählte Implantate exportieren [Ja] oder alle Implantate exportieren [Nein]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Implantatbibliothek (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Fehler beim Exportieren der Bibliothek</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Implantate sperren</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Die Implantate des Modells mit einem Passwort gegen Verschieben schützen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantate</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutments</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Hülsen</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Sicherheitszonen</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Bewegung sperren / entsperren</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Als Oberkiefer festlegen</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Als Unterkiefer festlegen</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Als führendes Implantat festlegen</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Am führenden Implantat ausrichten</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Als führendes Abutment festlegen</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Abutment am führenden Abutment ausrichten</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Führend</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Implantatsperre</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Die Implantate sind bereits gesperrt!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Die gefundenen Scanbodys werden der Scanbody-Bibliothek hinzugefügt und ihre Dateien aus dem Datenordner entfernt. Fortfahren?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Implantatbibliothek</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Schmaleres Implantat</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Breiteres Implantat</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Kürzeres Implantat</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Längeres Implantat</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmaler</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Breiter</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Kürzer</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Länger</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Scanbodys importieren</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Implantat bearbeiten</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Einsätze und Hülsen exportieren</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Implantat ersetzen</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Implantat in Bibliothek importieren</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Scanbody hinzufügen</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Scanbody entfernen</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Abutments anzeigen</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingivahöhe</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kronenlänge</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scanbody</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Scanbodys anzeigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Erzeugen des Implantats fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Ein Implantat mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX-Dateien (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Einsatz speichern unter</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>einsatz.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Hülse speichern unter</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>huelse.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Scanbody-Import</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 Scanbodys zum Import gefunden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Fehler beim Importieren der Scanbodys</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 Scanbodys importiert.
%2 Scanbodys übersprungen.
%3 Scanbodys überschrieben.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Optionen für den Import der Implantatbibliothek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Bibliothek überschreiben (aktuelle Bibliothek löschen und neue importieren)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Bibliothek ergänzen (vorhandene Implantate überschreiben)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Bibliothek ergänzen (vorhandene Implantate überspringen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Optionen für den Import der Scanbody-Bibliothek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Bibliothek überschreiben (aktuelle Bibliothek löschen und neue importieren)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Bibliothek ergänzen (vorhandene Scanbodys überschreiben)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Bibliothek ergänzen (vorhandene Scanbodys überspringen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Fragebögen</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Anamnese starten</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Neuer Fragebogen</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Beantwortete Fragebögen</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Ärztliche Befragungen</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Neue ärztliche Befragung</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Behandlungspläne</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Neuer Behandlungsplan</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnosen</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Neue Diagnose</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Neue Befragung</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Name der Befragung:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Frage speichern</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Antwortvorlage</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Frage entfernen</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Frage nach oben</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Frage nach unten</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Frage als neu speichern</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Fehler beim Hinzufügen der Frage</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Die Frage ist leer</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Fehler beim Speichern der Frage</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Fehler beim Erstellen</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Der Name ist leer</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Mit Passwort gesperrt</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Sperre für aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Implantatbewegungen</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Objektbewegungen</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Objektgruppierung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Informationen zur Studiensperre</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Makroprogramm-Messung</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Name der Makromessung</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makromessung</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Messart</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjet-Messung</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbite-Messung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Schnitt an aktueller Ebene</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverser Schnitt</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmessung</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Segmentflächenmessung</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Messung Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Messung Ebene zu Ebene</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referenzpunktmessung</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Führungslinie</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Messung entfernen</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Auswahl fortsetzen</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Auswahl abschließen</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Schnitt anzeigen</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Sichtbare Messungen entfernen</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Gewählte Messung projizieren</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Alle Messungen projizieren</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Keine Messung projizieren</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Ebene entfernen</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Sichtbare Ebenen entfernen</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Ansicht auf Ebene ausrichten</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Führungslinie entfernen</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Sichtbare Führungslinien entfernen</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Makro hinzufügen</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Makro importieren</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Makro exportieren</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Makro entfernen</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Messung hinzufügen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Name und Typ ändern</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Position aktualisieren</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Punkte löschen</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Ebenen, Schnitte und Messungen</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Makroprogramme</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Brackets anzeigen</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Koordinatenebenen</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Führungslinien</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Makromessungen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Neues Makro hinzufügen</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Makroname:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Makroprogramm</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Gewählte entfernen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Dieser Vorgang löscht alle Notizen und Fotos. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Prüfsumme nicht gefunden</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Prüfsummendetails</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Änderungszähler</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digitale Signatur</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Modell ist original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Modell wurde geändert</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Motion-Satz</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Motion-Satz wählen</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Motion-Satz %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modell automatisch drehen</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Apparatur</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliothek:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Apparatur verwenden</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Abstand von der Kante:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulation:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Bracketabstand zur Kante:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annahme aufheben</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Die Motion-Bibliotheken sind nicht installiert. Motion funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Die Zähne haben keine Messungen. Motion funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Motion-Satz wählen für:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Motion ersetzen auf:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Motion-Position: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> Grad</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Notizinformationen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Notizbereich hinzufügen</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Notizbereich löschen</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Notiz entfernen</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Gewählte Notiz drucken</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Alle Notizen drucken</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Gewählte Notiz speichern</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Alle Notizen speichern</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Anhang entfernen</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Nur Notizen des aktiven Modells anzeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Benutzernotizen</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Beratungsnotizen</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Notizverzeichnis wählen</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Notizinhalt</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Arztnotiz</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notizen aus dem Modellverzeichnis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Notizen können nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Notizen als TXT speichern</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Die gewählte Datei kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>PDF-Anhang</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Möchten Sie diesen Anhang entfernen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Notizverzeichnis wählen</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alle Notizen</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Gewählte Notiz</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Transformationen um den Drehpunkt verwenden</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Gruppe aus sichtbaren Objekten erstellen</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intraoral</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Beste Okklusion finden</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Sperre Objektbewegungen</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Die Objektbewegungen sind bereits gesperrt!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Sperre Objektgruppierung</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Die Objektgruppierung ist bereits gesperrt!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>STL-Datei wird für den Upload exportiert...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Datei-Upload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt exportiert. Schalten Sie den Computer nicht aus, bevor die nächste Meldung erscheint.
Bitte prüfen Sie innerhalb der nächsten Stunde Ihr Postfach</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Upload bestätigen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Bitte bestätigen Sie, dass Sie „%1“ hochladen möchten</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Objektnamen ändern</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Gruppennamen ändern</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Oberfläche:</translation>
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
        <translation>Anzahl der Flächen:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Objekt exportieren</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>STL-Dateien (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>STL-Datei wird exportiert...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Schnittfehler</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Fehler beim Schneiden der Geometrie</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Fehler beim Hinzufügen</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Fehler beim Hinzufügen der Geometrie</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerv</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Nervdurchmesser ändern</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Kleine Objekte entfernen</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Flächenschwelle:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Objekt als Zahn zuordnen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Phantomzähne wählen</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Objekte in den Ansichten bewegen</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Objekt entfernen</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Objektfarbe ändern</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Alle ausgeblendeten Objekte entfernen</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Objekt duplizieren</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Objekt spiegeln</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Nur Oberkiefer mit Zähnen anzeigen</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Nur Unterkiefer mit Zähnen anzeigen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Gruppe aus allen sichtbaren Objekten erstellen</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Gruppe entfernen (Gruppierung aufheben)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Gruppenfarbe ändern</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Gruppe duplizieren</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Gruppe spiegeln</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Objekt hochladen</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Objekt mit Scanbodys hochladen</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Löcher für Einsätze schneiden</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Einsätze zum Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Abutments zum Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Löcher für Implantate schneiden</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Nerv erstellen</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Nervpunkte setzen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervpunkte abschließen</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Dialog „Zahn zuordnen“ zurücksetzen</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Sperre Objektbewegungen</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Sperre Objektgruppierung</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Objekt bis zum ersten Kontakt bewegen</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Phantomzahn hinzufügen</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Attachments lösen</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Aktuelle Position als Ausgangsposition festlegen</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Transformation zurücksetzen</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Transformation anwenden</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Transformation auf alle anwenden</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Objekt teilen</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Teilen abbrechen</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Punkte setzen</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Richtung umkehren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Flächenschwelle:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. Winkel:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. Dreieckskante:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Frankfurter Horizontale</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfurter Horizontale:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Zwei Porion-Punkte</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Zwei Orbitale-Punkte</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>In dieser Reihenfolge wählen:
1. Orbitale
2. Porion rechts
3. Porion links
4. Ein Punkt auf der Mittellinie</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>In dieser Reihenfolge wählen:
1. Orbitale rechts
2. Porion
3. Orbitale links
4. Ein Punkt auf der Mittellinie</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Orientierungspunkte wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Natürliche Kopfhaltung aus aktueller Ansicht</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>0 - Gute Verzahnung, Klasse I, II oder III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Weniger als eine halbe Einheit von voller Verzahnung</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - Eine halbe Einheit (Höcker auf Höcker)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Kein seitlich offener Biss</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - Seitlich offener Biss an mindestens zwei Zähnen größer als 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Kein Kreuzbiss</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Kreuzbisstendenz</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Ein einzelner Zahn im Kreuzbiss</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Mehr als ein Zahn im Kreuzbiss</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Mehr als ein Zahn in Nonokklusion</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Mittellinie</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Übereinstimmend bis zu einem Viertel der Breite eines unteren Schneidezahns</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - Ein Viertel bis eine Hälfte der Breite eines unteren Schneidezahns</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Mehr als die Hälfte der Breite eines unteren Schneidezahns</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Kein Overbite und kein offener Biss</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Gemessener Overbite</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Overbite-Klasse</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Bis zu einem Drittel Überdeckung des unteren Schneidezahns</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - Ein Drittel bis zwei Drittel Überdeckung</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - Zwei Drittel bis volle Zahnüberdeckung</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Volle Zahnüberdeckung oder mehr</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Gemessener Overjet</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Frontaler Kreuzbiss</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Kein Kreuzbiss</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - Ein oder mehrere Zähne Kante auf Kante</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Ein einzelner Zahn im Kreuzbiss</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - Zwei Zähne im Kreuzbiss</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Mehr als zwei Zähne im Kreuzbiss</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Kontaktpunkt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Punkt davor hinzufügen</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Punkt danach hinzufügen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervpunkte abschließen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 Schnitte</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 Schnitte</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 Schnitte</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 Schnitte</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Implantatpositionierung im Oberkiefer</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Implantatpositionierung im Unterkiefer</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Querschnitte des Volumens entlang der Panoramakurve</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Panoramabild des Volumens</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Vertikal zentrieren</translation>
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
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Das Passwort ist zu kurz (mindestens 5 Zeichen)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Das Passwort ist falsch!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hausnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Behandlung</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Behandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Behandlungsbeginn</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Behandlungsende</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Foto aus Modellbildern wählen</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Foto von Datenträger wählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Erziehungsberechtigte…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Bitte füllen Sie mindestens die Felder Vorname und Nachname aus!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Möchten Sie diesen Patienten wirklich ohne Telefonnummer hinzufügen?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Möchten Sie wirklich beenden, ohne zu speichern?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Patient: %1 %2, %3 Jahre</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Namen anhängen</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Vordefinierten Namen an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_links</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Halbprofil_links</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Halbprofil_rechts</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_rechts</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Orthopantomogramm</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okklusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraoral_rechts</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraoral_links</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Alle Bilder exportieren</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Bild kalibrieren</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Bildname und Beschreibung ändern</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Kephalometriebild erzeugen</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Als Fernröntgenbild festlegen</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Als Personenfoto festlegen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Bildebenen zurücksetzen</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Als schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Bild existiert bereits</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Bitte ändern Sie den Namen des Bildes</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Bild zum Modell hinzufügen</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Bilddateien (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fehler beim Laden der Datei. Das Format ist nicht erkennbar.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Möchten Sie das Bild löschen?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Auf neue anwenden</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Bilddateien (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Gewähltes Bild</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Füße</translation>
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
        <translation>Messung Ebene zu Ebene</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Erste Ebene</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Zweite Ebene</translation>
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
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Messungen auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Zahnmessungen des Oberkiefers auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Zahnmessungen des Unterkiefers auf Ebene projizieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Bogenmessungen</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Obere Breite 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Obere Breite 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Untere Breite 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Untere Breite 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Untere Höhenrichtung</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Obere Höhenrichtung</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Scheitelpunkt unterer Bogen</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Scheitelpunkt oberer Bogen</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Breite 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Breite 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Höhenrichtung</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Scheitelpunkt des Bogens</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Länge oberer Bogen</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Länge unterer Bogen</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Obere Höhe</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Untere Höhe</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Aktuelle Werte als Referenz speichern</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Phantomzahn</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Patientenakte ausfüllen...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Ausgefüllter Abschnitt</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Leerer Abschnitt</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Teilweise ausgefüllter Abschnitt</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Abschnitt nicht zutreffend</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Patientenakte als PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Anthropometrisches Protokoll als PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Kephalometrie als PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Patientenakte</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Patientenakte speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Die Datei %1 existiert. Ersetzen?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Die PDF-Datei der Patientenakte konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Anthropometrisches Protokoll speichern</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Anthropometrisches Protokoll</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Das Protokoll konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Es wurde keine Kephalometrie erstellt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>STL-Importoptionen</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Importoptionen für die Datei wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>3D-Geometrie zentrieren</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>3D-Geometrie invertieren</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Die Skalierung muss größer als 0 sein.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Scanbody-Bibliothek</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Scanbody verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Scanbody-Import</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 Scanbodys zum Import gefunden</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fehler beim Importieren der Bibliothek</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 Scanbodys importiert.
%2 Scanbodys übersprungen.
%3 Scanbodys überschrieben.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Es wurden keine Scanbodys importiert.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notiz festlegen</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Neueste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Älteste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Modell festlegen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Einstellungen halbautomatisches Set-up</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Oberer Bogen</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Unterer Bogen</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuelle Konturlänge: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuelle Breite 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuelle Breite 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuelle Höhe: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuelle Länge: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Bracket-Bibliothek wählen</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Bitte wählen Sie den Bracketsatz für den oberen Bogen</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Bitte wählen Sie den Bracketsatz für den unteren Bogen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Benutzerinfo </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Feedback-Info </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Dieses Feedback auch an meine E-Mail senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-Mail-Fehler</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Die E-Mail-Adresse ist ungültig. Bitte prüfen und erneut eingeben</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Nachricht gesendet!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Tastenkürzel für den gewählten Vorgang:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Neues Tastenkürzel zuweisen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Das neue Tastenkürzel ist bereits zugewiesen an:</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Neue Tastenkürzel wirken nach einem Neustart des Programms</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [kein Datum]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Linken Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Frontalen Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Rechten Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Überlagern</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Punkte löschen</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Letzten Punkt in der oberen Ansicht löschen</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Letzten Punkt in der unteren Ansicht löschen</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Jeden Teil einzeln überlagern</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Gemeinsame Transformation</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Chirurgiepunkte wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Außen schneiden</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Obere Ebene schneiden</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Untere Ebene schneiden</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformationen</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Fehler beim Schneiden des 3D-Objekts</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Prüfen Sie, ob die Positionen der Ebenen „hinten“ und „vorn“ außerhalb der Objektstruktur liegen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Chirurgische Schablone</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Kundenreferenz</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Art der virtuellen OP-Planung</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Unterkieferobjekte</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekte vor der Behandlung</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekte nach der Behandlung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Reiter nach oben</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Reiter nach unten</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Speicherort des Bildes</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>In der Modelldatei</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Im globalen Bildverzeichnis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Zahnsegmentierung im Stapelmodus</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Nicht gewählte Dateien entfernen</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Hinzugefügte Dateien</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Dateien werden dem Stapel hinzugefügt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlungsplan</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hauptproblem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Benötigt diese Person eine kieferorthopädische Vorbehandlung?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnose</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Behandlungsplan</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Weitere Informationen</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Behandlungsziel</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hauptbeschreibung der Behandlung</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Verwendete Brackets</translation>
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
        <translation>Terminhäufigkeit</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Behandlungsempfehlungen</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Retentionsempfehlungen</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Verwendete Medizinprodukte</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Tragedauer des Geräts</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Gerät speichern</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Gewähltes Gerät entfernen</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Geräteinfo hinzufügen</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Bitte geben Sie den Namen des Geräts ein</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Bogenname</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Bogendauer</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Bogen hinzufügen</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Bogen speichern</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Gewählten Bogen entfernen</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Bogeninfo hinzufügen</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Bitte geben Sie den Namen des Bogens ein</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Zusätzliche Behandlungen</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Behandlungsname</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Behandlungsdauer</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Behandlung hinzufügen</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Behandlung speichern</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Gewählte Behandlung entfernen</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Behandlungsinfo hinzufügen</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Bitte geben Sie den Namen der Behandlung ein</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Festgelegte Sequenzen</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Sequenz für Engstand &lt; 4 mm hinzufügen</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Sequenz für Engstand &gt; 4 mm hinzufügen</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Bitte geben Sie eine gültige Anzahl an Wochen ein</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo Version 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Unterstützung für macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Rückgängig/Wiederholen in allen Funktionen</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Unterstützung der Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Änderungen am virtuellen Artikulator</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Verschiedene Designs</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Neue Vergleichsansicht</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Geänderter Modus der Makromessungen</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Korrigierte Transparenzunterstützung</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Unterstützung mehrerer Ebenen</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Neue Messung Ebene zu Ebene</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Änderungen an den Benutzernotizen</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Änderungen an der Bildaufnahme</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo Version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Hinzufügen und Kalibrieren von Bildern zum Modell</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Überlagerung der Kondylenpunkte anhand eines Röntgenbilds</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo Version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Platzierung von Zähnen mit Brackets auf Bögen</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtueller Artikulator</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo Version 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Das Ausblenden von Unter- oder Oberkiefer blendet auch alle verbundenen Unterobjekte aus</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 Rasterarten in allen Dimensionen</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo Version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>PAR-Index-Analyse</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-Okklusion</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo Version 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Neue Sprachversionen und deren automatische Verwaltung</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Führungslinien-Werkzeug</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo Version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Messung der Bogenlänge</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Lineal (Sichtbarkeit einstellbar)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo Version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Verbesserte Zahntransparenz</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Zoomen des Okklusogramms</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Bild als Kephalometrie festlegen</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Nasenrichtung</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Länge [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> Grad</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Kieferbewegung</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Kondylen</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Um den rechten Kondylus drehen</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Um den linken Kondylus drehen</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation um die Kondylen</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Rotation rechter Kondylus</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Rotation linker Kondylus</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Linker Eminenzwinkel</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Rechter Eminenzwinkel</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Kondylenpunkte wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Bewegte Objekte</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Röntgen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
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
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Frontales Röntgenbild</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Landmarken</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusion</translation>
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
        <translation>Kauen rechts</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Kauen links</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Kauen</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Unbekannte Untersuchung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Oberkieferhöhe:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Unterkieferhöhe:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Splint beginnen</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Splint erstellen</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Splint abbrechen</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Splint wird erstellt...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Fehler beim Erstellen des Splints</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Fehler bei der Splinterstellung</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Der Umriss des Splints wurde erfasst. Daraus wird kein Splintnetz erzeugt.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Klicken Sie die Punkte des Splint-Umrisses auf dem Modell an (Modus „Punkt wählen“).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Wo hinzufügen?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Wo möchten Sie die Ressourcen hinzufügen?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hauptmodell</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktives Modell</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Ungültiger Name „%1“: Ein Name muss ein einzelner Pfadteil sein, ohne &quot;/&quot;, &quot;\&quot;, &quot;..&quot; oder Steuerzeichen.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>FTP-Fehler: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Der FTP-Server des Labors ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Die lokale Datei %1 konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Die lokale Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>die lokale Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Lokaler oder entfernter Dateipfad ist leer.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Die lokale Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Die vorhandene Datei im temporären Verzeichnis konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Die Datei konnte nicht in das temporäre Verzeichnis kopiert werden.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Die Datei %1 befindet sich nicht auf dem Server.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Die Datei %1 konnte nicht im temporären Verzeichnis geschrieben werden.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Das Modell wird geprüft. Weitere Informationen erhalten Sie bei Kambrio.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Eine Aligner-Bestellung ist in Bearbeitung. Weitere Informationen erhalten Sie bei Kambrio.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Unbekannter Fehler. Weitere Informationen erhalten Sie bei Kambrio.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Bitte geben Sie den vollständigen Namen des Patienten ein</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Die Datei im temporären Verzeichnis konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Eine Bestellung ist in Bearbeitung. Möchten Sie für dieses Modell einen neuen Vorgang starten?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Die Bestellung wurde bereits aufgegeben. Weitere Informationen erhalten Sie bei Kambrio</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Diese Ordner auf dem Server des Labors haben unbrauchbare Namen und wurden übersprungen: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Der Download von %1 ist unvollständig: %2; die lokale Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Der Download von %1 ist unvollständig oder beschädigt: %2; die lokale Datei wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Keine Geometrie an den Thread übergeben</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Diagramm wird erstellt</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Keine Geometrie geladen</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Keine benannten Matrizen</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Keine Zähne</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> oben - zusammengeführt</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> unten - zusammengeführt</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> oben - zusammengeführt FERTIG</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> unten - zusammengeführt FERTIG</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Zusammenführen von %1 fehlgeschlagen: Die boolesche Operation an %2 ergab kein geschlossenes Netz. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Es gibt keinen Set-up-Schritt zum Zusammenführen: Erstellen Sie zuerst das Set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>es hat keine Flächen</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>seine offenen Kanten bilden keine Schleife</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>ein offener Rand aus %1 Kanten ist, quer darauf gesehen, kein einfacher Umriss</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>eine Füllfläche über seinem offenen Rand würde den Kiefer durchdringen (%1 Flächen)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>die Füllflächen lassen %1 offene und %2 mehrfach belegte Kanten zurück</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>es wurde kein Netz erzeugt</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genügend Speicher vorhanden</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Zusammenführen von %1 fehlgeschlagen: Der offene Rand des Scans %2 konnte für das Zusammenführen nicht geschlossen werden (%3). Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Das Bracket konnte nicht auf die Außenfläche von Zahn %1 gesetzt werden und wurde nicht geklebt.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Ein Zahn fehlt oder hat nicht alle Messungen, daher funktioniert der Algorithmus NICHT</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Bild anzeigen</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Erzeugen des Implantats fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Implantat setzen</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Auf Zahn %1 befindet sich bereits ein Implantat. Möchten Sie es wirklich ersetzen?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>dem Zertifikat des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>das Zertifikat des Servers gilt für einen anderen Hostnamen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>das Zertifikat des Servers ist abgelaufen</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>der Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>der Hostname des Servers wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Server nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>der Server hat keine verwertbare Antwort geliefert</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>der Server des Labors ist nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Nachricht konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Die Datei konnte nicht geöffnet werden

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>kein Mailserver eingerichtet</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>der Mailserver antwortete: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Unerwartete Antwort vom SMTP-Server:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>die Absender- oder Empfängeradresse kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Drehung um die Längsachse:  %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Bild zum Modell hinzufügen</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fehler beim Laden der Datei. Das Format ist nicht erkennbar.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [kein Datum]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Aktueller Zahn</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Ein Kiefer</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Alle Zähne</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Die Anwendung läuft bereits!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Zuletzt geöffnet 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Zuletzt geöffnet 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Zuletzt geöffnet 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Zuletzt geöffnet 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Die Sicherheitszone liegt unter dem sicheren Wert (%1 mm). Wir raten davon ab. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Patientenakte wird erstellt...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Zahn:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Modell wird analysiert...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>Löcher werden gefüllt...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Bracketsatz wird erstellt...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Motion-Satz wird erstellt...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimierung läuft...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Kegel werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Kleine Objekte werden entfernt...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Modell wird exportiert...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Ärztliche Befragung</translation>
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
        <translation>Modellanalyse</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>PAR-Index</translation>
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
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Russische Analyse</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Zahnhöhen</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelles Set-up</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomatenrot</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Rechtsklick, um einen Konturpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Rechtsklick auf einen Konturpunkt, um einen neuen Punkt hinzuzufügen</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Rechtsklick auf einen Konturpunkt, um diesen Punkt zu entfernen</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusion des virtuellen Artikulators: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotation des virtuellen Artikulators um die Kondylen: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotation des virtuellen Artikulators um den rechten Kondylus: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotation des virtuellen Artikulators um den linken Kondylus: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Drehung %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Verschiebung %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Rechtsklick auf das Modell, um einen Punkt für die Überlagerung zu setzen</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Sie haben %n Punkt gesetzt</numerusform>
            <numerusform>Sie haben %n Punkte gesetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Rechtsklick, um einen Punkt für die Chirurgie zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Rechtsklick, um den linken Kondylenpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Rechtsklick, um einen Notizbereich hinzuzufügen</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Rechtsklick, um den rechten Kondylenpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Rechtsklick, um einen Punkt des globalen Koordinatensystems zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Rechtsklick, um das zu teilende Objekt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Rechtsklick, um einen Messpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Rechtsklick, um einen Makro-Messpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Rechtsklick, um einen Führungslinienpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Rechtsklick, um einen Ebenenpunkt zu setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Rechtsklick, um einen Symmetriepunkt zu setzen</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Sie können nicht gleichzeitig mehr als einen Punkt auf derselben Seite der &apos;y&apos;-Achse setzen</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Rechtsklick, um die Punkte der Bohrschablone zu setzen</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Kollision erkannt</translation>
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
        <translation>Beschnittene Oberkieferzähne</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Beschnittene Unterkieferzähne</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Zahnsegmentierung...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturierung...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Konturen werden gesucht...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Kontur bereits erstellt</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Setzen Sie mindestens 4 Punkte</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Zahnkontur wird erstellt...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Bohrschablone wird erstellt...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Löcher werden in das Objekt geschnitten...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Objekte werden geschnitten...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segmentfläche</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenzpunkt</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Ebene zu Ebene</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Führungslinie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachment geändert</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Das Ändern des Attachments kann eine bestehende Aligner-Behandlung beeinflussen</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up geändert</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Das Set-up wurde geändert. Beim Übernehmen der Änderungen werden vorhandene Aligner-Daten entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Die maximale Anzahl an Attachments ist erreicht für %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Foto aus Modellbildern wählen</translation>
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
        <translation>Vergleichsstudie</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>XML speichern unter</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>XML wird erzeugt...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Erster Oberkiefer</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Erster Unterkiefer</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Zweiter Oberkiefer</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Zweiter Unterkiefer</translation>
    </message>
</context>
</TS>

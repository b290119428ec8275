<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Fejl ved gemning</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Fejl ved gemning af PDF-fil</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Delindeks</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Forv. delindeks</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Delafvigelse</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Overkæbeindeks</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Overkæbe forv. indeks</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Overkæbeafvigelse</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Underkæbeindeks</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Underkæbe forv. indeks</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Underkæbeafvigelse</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Samlet indeks</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Forv. samlet indeks</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Samlet afvigelse</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Målt indeks</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Forventet indeks</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Øvre målt</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Øvre forventet</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Øvre afvigelse</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Nedre målt</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Nedre forventet</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Nedre afvigelse</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Anteriort forhold</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Overkæbe plads PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Overkæbe plads I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Overkæbe plads CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Overkæbe plads i alt</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Overkæbe tandbredde PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Overkæbe tandbredde I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Overkæbe tandbredde CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Overkæbe tandbredde i alt</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Overkæbe leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Overkæbe leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Overkæbe leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Overkæbe leeway i alt</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Opbygning / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Underkæbe plads PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Underkæbe plads I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Underkæbe plads CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Underkæbe plads i alt</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Underkæbe tandbredde PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Underkæbe tandbredde I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Underkæbe tandbredde CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Underkæbe tandbredde i alt</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Underkæbe leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Underkæbe leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Underkæbe leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Underkæbe leeway i alt</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTROM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Overkæbe S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Overkæbe S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Overkæbe S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Overkæbe SUM 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Overkæbe S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Overkæbe S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Overkæbe S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Overkæbe SUM 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Overkæbe diskrepans</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Underkæbe S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Underkæbe S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Underkæbe S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Underkæbe SUM 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Underkæbe S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Underkæbe S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Underkæbe S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Underkæbe SUM 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Underkæbe diskrepans</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Sum af øvre incisiver</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Overkæbe ant. målt</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Overkæbe ant. forventet</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Overkæbe ant. afvigelse</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Overkæbe post. målt</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Overkæbe post. forventet</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Overkæbe post. afvigelse</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Underkæbe ant. målt</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Underkæbe ant. forventet</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Underkæbe ant. afvigelse</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Underkæbe post. målt</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Underkæbe post. forventet</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Underkæbe post. afvigelse</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Sum af nedre incisiver</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Overkæbe højre målt</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Overkæbe højre forventet</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Overkæbe højre afvigelse</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Overkæbe venstre målt</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Overkæbe venstre forventet</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Overkæbe venstre afvigelse</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Underkæbe højre målt</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Underkæbe højre forventet</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Underkæbe højre afvigelse</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Underkæbe venstre målt</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Underkæbe venstre forventet</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Underkæbe venstre afvigelse</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Overkæbe målt</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Overkæbe forventet</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Underkæbe målt</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Underkæbe forventet</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR-INDEKS</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Gem analyse-PDF som</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dato: %1</translation>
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
        <translation>Aksial</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Kefalometrifilen kan ikke åbnes</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Patientens navn</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Indtast patientens fulde navn</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Kan ikke afslutte. Ikke alle punkter er sat</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Gem resultat</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Resultatfilen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Modelfil</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Åbn resultatfil</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Vil du åbne resultatfilen?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Rapport over kefalometrisk kirurgi</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>grader</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Forskydning</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Vælg note</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>ikke en læsbar DICOM-fil</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>indeholder intet billede</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>tilhører en anden serie</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>billede på %1 x %2 pixel, serien har %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>multiframe-filen %1 indlæses alene</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>samme snitposition som %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>samme instansnummer som %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 fil i mappen er udeladt af volumenet:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n fil i mappen er udeladt af volumenet:</numerusform>
            <numerusform>%n filer i mappen er udeladt af volumenet:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  og %n mere</numerusform>
            <numerusform>  og %n mere</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 fil angiver ingen billedposition: snittene ordnes efter deres instansnumre.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n fil angiver ingen billedposition: snittene ordnes efter deres instansnumre.</numerusform>
            <numerusform>%n filer angiver ingen billedposition: snittene ordnes efter deres instansnumre.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Alle filer angiver samme billedposition: snittene ordnes efter deres instansnumre.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Snittene har ikke ens afstand (%1 til %2 mm imellem); volumenet bruger %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>serverens certifikat er ikke betroet</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>serverens certifikat gælder et andet værtsnavn</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>serverens certifikat er udløbet</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>serveren afviste forbindelsen</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serveren svarede ikke i tide</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>serveren tilbyder ikke en krypteret forbindelse</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>serverens svar er ikke et FTP-svar</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Netværksbiblioteket libcurl kunne ikke indlæses: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsats</translation>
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
        <translation>Søgningen ville kræve %1 beregningstrin, flere end %2. Vælg færre trin eller færre akser.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Finder bedste okklusion...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kontrollerer kollisioner
mellem tænder</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Beregner set-up-trin...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Kontrollerer sikkerhedszoner...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Det valgte abutment kan ikke justeres: vinklen på topsegmentet ville blive for stor</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Tand: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Genererer XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Beregner okklusion...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Beregner kollisioner...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Fjerner objekt</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Snittet kunne ikke lukke snitfladen på alle modeller: nogle dele er stadig åbne.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrollerer kollisioner mellem tænder</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Opdeler objekt...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mellemtrin</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Beregner set-up-afstande</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Højre kondyl</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Venstre kondyl</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incisalpunkt</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Vil du virkelig fjerne %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturerer...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Tandsegmentering...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Tilføjer kegler...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Afstanden mellem punkt %1 og %2 er
    %3 mm i den første sammenlignede undersøgelse
    %4 mm i den anden sammenlignede undersøgelse

Kontrollér, at punkterne er sat korrekt</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Afstanden mellem punkt %1 og %2 er
    %3 mm på Mivo-modellen
    %4 mm i volumendataene (DICOM-filer)

Kontrollér, at punkterne er sat korrekt</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Mistænkelige punkter</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>punkter sat omkring tand %1: kun %2; sæt mindst 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>konturen af tand %1 er tom; vælg tanden igen</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>konturen af tand %1 går ikke forbi de punkter, der er sat omkring den; flyt dem ud på gingiva omkring kronen</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>konturen af tand %1 omslutter ikke de punkter, der er sat omkring den</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>konturen af tand %1 går også rundt om tand %2; sæt punkterne for tand %1 mellem de to tænder</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>der står ingen krone inden for konturen af tand %1; sæt punkterne omkring kronens basis</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>snittet af tand %1 lukker sig ikke omkring dens krone; kontrollér dens kontur</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>overkæben</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>underkæben</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>konturen af tand %1 løber langs kanten af scanningen; sæt den på gingiva inden for scanningen</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>kæben kunne ikke skæres langs konturen af tand %1; kontrollér, at den går rundt om kronens basis</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Fladerne i &quot;%1&quot; er modsat orienteret ved %2 kanter, og det kan ikke bringes i overensstemmelse (en ensidet flade). Snit, udfyldning af huller og booleske operationer kan mislykkes der.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>gingiva, der er tilbage, hvor hullet efter %1 møder naboens, skærer sig selv; sæt punkterne for %1 mellem tænderne lidt længere fra naboens</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>scanningen af %1 skærer sig selv ved %2, og det samme gør gingiva, der er tilbage efter snittet; tænderne er skåret ud</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>tand: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Hullerne kunne ikke udfyldes.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Der er ikke nok hukommelse til at udfylde hullerne i denne model.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Hullet er for stort til at blive udfyldt. Er modellens enheder millimeter?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n kant ville forblive åben</numerusform>
            <numerusform>%n kanter ville forblive åbne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n kant ville blive delt af mere end to flader</numerusform>
            <numerusform>%n kanter ville blive delt af mere end to flader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>overfladen ville skære sig selv ved %n flade</numerusform>
            <numerusform>overfladen ville skære sig selv ved %n flader</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Hullerne kunne ikke udfyldes: %1. Modellen er uændret.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>enhver lap over hullets rand ville krydse modellen</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>hullet med %1 kanter ved (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>%1 af %2 huller blev udfyldt. Ikke udfyldt: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Hullerne kunne ikke udfyldes: %1 Modellen er uændret.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>lappen over en rand med %1 kanter ville dække %2 mm², mere end det dobbelte af de %3 mm², som randen spænder over</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>lappen over en rand med %1 kanter ville nå %2 mm ud over randen, som er %3 mm på tværs</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Undersøgelsen har ingen patientjournal.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Undersøgelsen har ingen patientoplysninger.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Patientjournalen har intet filnavn.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Filen %1 kan ikke oprettes: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>PDF-skriveren til %1 kunne ikke startes.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Side %1 i patientjournalen kunne ikke påbegyndes.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Patientjournalen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Patientjournalen kunne ikke skrives til %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Opret nyt implantat</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Rediger implantat</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importér bibliotek</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Eksportér bibliotek</translation>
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
        <translation>Anamnesefilen kan ikke åbnes</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Anamnesefilen kan ikke gemmes</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlingsplan</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Opretter 3D-objekt</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>3D-objektet ville få mere end %1 trekanter. Prøv en lavere kvalitetsindstilling eller en højere tærskel.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Der er intet volumen at oprette et 3D-objekt ud fra.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Volumenets lag har forskellig størrelse.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Ikke nok hukommelse. Prøv en lavere kvalitetsindstilling.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Oprettelsen af 3D-objektet blev annulleret.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Ingen del af volumenet ligger over tærsklen.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Ved tærsklen %1 ville overfladen være selve volumenets kant og ikke en struktur i det. Vælg en højere tærskel.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Filen er for stor til at være en makrofil: %1 byte (højst %2 byte).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åbne %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Ikke en makrofil</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Indlæsningsfejl</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Fejl ved hukommelsesallokering</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Indlæser modelfil</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Fejl ved indlæsning af modelfil</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importér DICOM-filer</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM-filer (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Den valgte fil er ikke en gyldig DICOM-fil</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Vil du importere alle filer fra mappen?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Fandt %1 DICOM-filer</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Indlæser DICOM-filer</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Fejl ved indlæsning af DICOM-fil(er)</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Indlæsningsadvarsel</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 filer er beskadigede og er blevet erstattet.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Sammenfletter øvre tænder</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Sammenfletter nedre tænder</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Patientjournal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorér</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignere</translation>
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
        <source>Open articulator file</source>
        <translation>Åbn artikulatorfil</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Artikulatorfiler (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Indlæser artikulatorfil</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Fejl ved indlæsning af artikulatorfil</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Overkæben kunne ikke sammenflettes: den booleske operation mislykkedes for %1. Intet blev tilføjet.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Underkæben kunne ikke sammenflettes: den booleske operation mislykkedes for %1. Intet blev tilføjet.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelfiler (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Ingen objekter fundet</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import af attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vælg tilhørende tand</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Implantatvisning</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Vælg kefalometrifil</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Kefalometrifiler (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Der findes allerede en kefalometri med det navn. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportér billede</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Kefalometrifil (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Fjern?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Vil du fjerne denne kefalometri? Handlingen kan ikke fortrydes!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Indlæs undersøgelsesfil</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Undersøgelsesfiler (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Indlæser undersøgelsesfil</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Fejl ved indlæsning af undersøgelsesfil</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fejl!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Du kan ikke tilføje flere modeller til denne sag</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Indlæs modelfil</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Hukommelsesfejl</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Forbereder halvautomatiske modeller...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatisk segmentering er ikke mulig.
Prøv at definere tandkonturerne manuelt.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: tandsegmenteringen er færdig!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Tandsegmentering (batch)</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Disse filer blev sprunget over, da deres outputfil allerede findes:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Opret diskcontainer</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Vælg mappe til cd-container</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO-filer (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Gemmer undersøgelse</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Fejl ved gemning</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Fejl ved gemning af undersøgelsesfil</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Opretter ISO-fil</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Fejl ved oprettelse af ISO-fil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl ved eksport af fil</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Ny model</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Modellen er blevet ændret.
Vil du gemme dine ændringer?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Gem modelfil som</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Modelfil (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Fejl ved gemning af modelfil</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Modelfiler (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Gemmer modelfil</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Gem undersøgelse</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Filen gemmes på din lokale computer. Den ændres ikke på Kambrios server.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Rapport for boreskabelon</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Rapport for kirurgisk skabelon</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Generel oversigt over sagen</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patientnavn: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Journalnummer: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) ændringer i forhold til Frankfurt-horisontalplanet</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive værdier mod koronalt)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittale (z) ændringer i forhold til frontalplanet</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive værdier mod anteriort)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) ændringer i forhold til midtsagittalplanet</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive værdier mod venstre)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) afstande i forhold til Frankfurt-horisontalplanet</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittale (z) afstande i forhold til frontalplanet</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) afstande i forhold til midtsagittalplanet</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantater</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Boreskabelon</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Implantategenskaber</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Viser eller skjuler værktøjslinjen med implantategenskaber</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importér STL-fil for overkæben</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importér STL-fil for underkæben</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importér STL-fil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importér røntgenfil</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>STL-filer (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importerer STL-fil</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Fejl ved import af STL-fil</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Laboratoriemail</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Modellen blev uploadet, men mailen til laboratoriet blev ikke sendt: %1

Send mailen igen?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>laboratoriets mailindstillinger er ufuldstændige</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Filnavn for uploadet model</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Eksporterer STL-fil til upload...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Filupload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objektet er eksporteret. Sluk ikke computeren, før den næste meddelelse vises.
Tjek din indbakke inden for den næste time</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Uploader undersøgelsesfil</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Modellen blev uploadet.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunde-id</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Indtast KUNDE-ID, som modellen skal uploades til: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Uploader undersøgelsesfil</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generér XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Brugsanvisning</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Nulstil programmets brugerflade</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importér kefalometri</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Personlige oplysninger</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Ny fil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Luk modelfil</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Åbn undersøgelse</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Åbn undersøgelse til sammenligning</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Eksportér synlige objekter hver for sig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Vis volumen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Vis omrids</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Vis planer</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Vis høj volumenkvalitet</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Vis MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Vis 3D-objekter</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Vis okklusion</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Opdater okklusion</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Vis kollisioner</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Vis okklusionskontakt</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM-visning</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramavisning</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Seks visninger</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Brugerdefinerede visninger</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Overlejringsvisning</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Én visning</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Fire visninger</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>To visninger</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Okklusionsvisning</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotér objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Panorér objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Skalér objekt</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Flyt omdrejningspunkt</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Set forfra</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Set bagfra</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Set fra venstre</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Set fra højre</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Set ovenfra</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Set nedefra</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Nulstil visning</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Vis/skjul alle faner</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Vis standardfaner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Byt DICOM højre og venstre</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Byt DICOM top og bund</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Byt DICOM for og bag</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Opret 3D-objekt fra volumen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Måne</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Åbn modelfil til sammenligning</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Sammenflet øvre objekter</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Sammenflet nedre objekter</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Sammenflet øvre objekter fra visning</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Sammenflet nedre objekter fra visning</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Gem modelfil</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skjul sokler</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Skjul venstre side</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Skjul højre side</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivvisning</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereovisning</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Vis overkæbe</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Vis underkæbe</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Vis begge kæber</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Snit i aktuelt plan</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Omvendt snit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Nulstil snit</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Måling punkt til plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmåling</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referencepunktmåling</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Måling plan til plan</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbid</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Projicér på plan</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Udskriv målinger</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Flyt aktuelt plan anteriort (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan anteriort (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Flyt aktuelt plan posteriort (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan posteriort (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programindstillinger</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Skift sprog</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Udskriv visning</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Udskriv visning (hvid baggrund)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Udskriv model set forfra 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Udskriv model set fra venstre 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Udskriv model set fra højre 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Udskriv model set ovenfra 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Udskriv model set nedefra 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Udskriv okklusion</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Lås undersøgelse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Åbn næste model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Administrer modeller</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Upload model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Overlejr modeller</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annuller overlejring</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Halvautomatisk set-up</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Indlæs terning</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Indlæs kugle</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Indlæs oval</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Indlæs trapez</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Slutposition</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-objekt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Buer</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometri</translation>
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
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visninger</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Faner</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Paneler</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Temaer</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Væ&amp;rktøjer</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>Attachment-&amp;størrelser</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-objekter</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PAR-indeks øvre højre segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PAR-indeks øvre anteriore segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PAR-indeks øvre venstre segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PAR-indeks nedre højre segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PAR-indeks nedre anteriore segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PAR-indeks nedre venstre segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PAR-indeks højre bukkale okklusion:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PAR-indeks overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PAR-indeks overbid:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PAR-indeks midtlinje:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PAR-indeks venstre bukkale okklusion:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Filen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Tand 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Tand 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Tand 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Tand 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Tand 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Tand 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Tand 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Tand 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Tand 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Tand 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Tand 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Tand 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Tand 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Tand 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Tand 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Tand 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Tand 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Tand 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Tand 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Tand 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Tand 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Tand 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Tand 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Tand 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Tand 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Tand 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Tand 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Tand 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Tand 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Tand 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Tand 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Tand 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Mesiodistale tandbredder:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Mesiodistale tandhøjder:</translation>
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
        <translation>Måling 16 TIL 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Måling 14 TIL 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Måling 36 TIL 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Måling 34 TIL 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Måling Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Første værktøjslinje</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Anden værktøjslinje</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Tredje værktøjslinje</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Dette dokument er udarbejdet på grundlag af en patientsag oprettet i softwaren %1 og bygger på oplysninger indtastet af en bruger af denne software. Brugeren af softwaren %1 har det fulde ansvar for patientsagen samt for rigtigheden, fuldstændigheden og tilstrækkeligheden af alle indtastede oplysninger. Dette dokument udgør ikke rådgivning fra %1 og/eller dets tilknyttede selskaber og partnere, hverken i konkrete eller generelle tilfælde, og erstatter ikke en diagnose stillet af en kvalificeret tandlæge. %1 og dets tilknyttede selskaber &amp; partnere fraskriver sig derfor udtrykkeligt ethvert ansvar for direkte, følgevirkende, hændelige, indirekte, pønale eller andre skader, der opstår som følge af eller i forbindelse med dette dokument eller fejl eller mangler i de oplysninger, der er indtastet i softwaren %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Oprettelsesdato</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Kundereference</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>skabere af</translation>
    </message>
    <message>
        <source>view</source>
        <translation>visning</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Modelokklusion</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Modelmålinger</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Erstat objekt</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Vælg objekt</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import mislykkedes</translation>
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
        <translation>CPR-nr.:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Klinik-id:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatør:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scanningsdato:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PATIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>SAG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Gem PDF som</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Fejl ved gemning af PDF-fil</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Beregner stripping</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Bestillingen er afgivet.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Fejl ved oprettelse af 3D-objekt</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volumenområde </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Ikke nok hukommelse. Prøv en lavere kvalitetsindstilling.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Den valgte billedfil kan ikke åbnes</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Åbn administrationsdialog</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Gendan objekttyper for bløddele</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Eksportér attachments</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Erstat objekt</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Indlæs kugle</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generér PDF med seks visninger</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importér kefalometri</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Byt DICOM top og bund</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Byt DICOM for og bag</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Vis MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Registrér kollisioner</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Det maksimale antal attachments er nået for %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>BOREPROTOKOL</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implantatdiameter</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Implantathøjde</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Værktøjsdiameter</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Højde til stop</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton samlet indeks: %1 %, forventet: %2 %, afvigelse: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton delindeks: %1 %, forventet: %2 %, afvigelse: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström overkæbe S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, diskrepans: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström underkæbe S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, diskrepans: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, forventet: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn overkæbe målt %1 mm, forventet: %2 mm, afvigelse: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn underkæbe målt %1 mm, forventet: %2 mm, afvigelse: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus overkæbe forventet: %1 mm, underkæbe forventet: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus overkæbe afvigelse: %1 mm, underkæbe afvigelse: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich overkæbe forventet: %1 mm, venstre side målt: %2 mm, venstre side afvigelse: %3 mm, højre side målt: %4 mm, højre side afvigelse: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich underkæbe forventet: %1 mm, venstre side målt: %2 mm, venstre side afvigelse: %3 mm, højre side målt: %4 mm, højre side afvigelse: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont sum af øvre incisiver: %1 mm, forventet anterior bredde: %2 mm, forventet posterior bredde: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont overkæbe afvigelse i anterior bredde: %1 mm, afvigelse i posterior bredde: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont underkæbe afvigelse i anterior bredde: %1 mm, afvigelse i posterior bredde: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Anteriort forhold: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PAR-indeks sum:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Modelfiler (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Mesh-filer (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>OBJ-filer (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>PLY-filer (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>VRML-filer (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Billedfiler (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sammenfletning</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Intet af overkæben vises: vis dens model, tænder eller attachments for at sammenflette dem.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Intet af underkæben vises: vis dens model, tænder eller attachments for at sammenflette dem.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Der er intet synligt objekt at eksportere.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Modellerne i modelsæt %1 blev erstattet. Visningerne viser modelsæt %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Åbn først en undersøgelse med modeller.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Overfladens tærskel (%1 til %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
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
        <translation>Bestilt</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arkiveret</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Venter på kontrol</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Under kontrol</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Afventer din bekræftelse</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Brugerkonto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Serveren er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk mig</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Serveren er tilgængelig</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Login mislykkedes!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Login lykkedes!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Du er nu logget ind.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Bestillings-id</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Patientens navn</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Patientens nummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-modeller</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Modelstatus</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Sidst ændret</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignere</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Markeringsfejl</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vælg den model, der skal downloades</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Gem model som</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Qel-filer</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Downloader model</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Downloadfejl</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Modellen blev ikke downloadet korrekt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Alignermodeller</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Skrivebeskyttet model</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Modellen downloades skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Filnavnet kan ikke bruges.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vælg den model, der skal accepteres</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Du kan ikke acceptere bestillinger, der allerede er accepteret. Upload modellen igen for at starte en ny bestilling, eller kontakt Kambrio for at afklare denne bestilling</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestilling</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Når du accepterer modellen, startes en bestilling af alignere hos Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Er du sikker på, at du vil acceptere?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; den lokale fil er ikke ændret.</translation>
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
        <translation>Lysstyrke</translation>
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
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Forrige trin</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Næste trin</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Øvre</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Rediger kæbetrin</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Vælg de rækker, hvor hver kæbe rykker frem</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Rediger tandtrin</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Vælg de rækker, hvor den valgte tand rykker frem</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Beregn afstande</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Gem alignertrinene som PDF-diagram</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Beregner alignerafstande</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Gem PDF-fil som</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Navn og dato</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Sagsnavn:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Ingen geometri indlæst</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Ingen alignere</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Ingen tænder</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Intet set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Beregner trin %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Beregner øvre trin %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Beregner nedre trin %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Beregner stripping for 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Opret rapport</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Bredde %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu nedre</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu øvre</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segment (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Højde %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Målt indeks</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Forventet indeks</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Øvre incisiver målt</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Øvre incisiver forventet</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Øvre incisiver afvigelse</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Nedre incisiver målt</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Nedre incisiver forventet</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Nedre incisiver afvigelse</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Delindeks</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Forventet delindeks</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Delafvigelse</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Sum øvre seks</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Nedre seks forventet</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Nedre seks overskud</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Sum nedre seks</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Øvre seks forventet</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Øvre seks overskud</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Samlet indeks</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Forventet samlet indeks</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Samlet afvigelse</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Sum øvre tolv</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Nedre tolv forventet</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Nedre tolv overskud</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Sum nedre tolv</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Øvre tolv forventet</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Øvre tolv overskud</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Anteriort forhold</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Overkæbe plads PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Overkæbe plads I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Overkæbe plads CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Overkæbe plads i alt</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Overkæbe leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Overkæbe leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Overkæbe leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Overkæbe leeway i alt</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Overkæbe opbygning / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Underkæbe plads PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Underkæbe plads I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Underkæbe plads CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Underkæbe plads i alt</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Underkæbe leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Underkæbe leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Underkæbe leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Underkæbe leeway i alt</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Underkæbe opbygning / stripping</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Overkæbe tandbredde PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Overkæbe tandbredde I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Overkæbe tandbredde CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Overkæbe tandbredde i alt</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Underkæbe tandbredde PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Underkæbe tandbredde I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Underkæbe tandbredde CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Underkæbe tandbredde i alt</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Sum af øvre incisiver (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Overkæbe anteriort målt</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Forventet anterior bredde</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Overkæbe anterior afvigelse</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Overkæbe posteriort målt</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Forventet posterior bredde</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Overkæbe posterior afvigelse</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Underkæbe anteriort målt</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Underkæbe anterior afvigelse</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Underkæbe posteriort målt</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Underkæbe posterior afvigelse</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Overkæbe højre målt</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Overkæbe højre afvigelse</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Overkæbe venstre målt</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Overkæbe venstre afvigelse</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Øvre forventet (højre)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Øvre forventet (venstre)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Underkæbe højre målt</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Underkæbe højre afvigelse</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Underkæbe venstre målt</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Underkæbe venstre afvigelse</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Nedre forventet (højre)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Nedre forventet (venstre)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Sum af nedre incisiver</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Overkæbe forventet</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Overkæbeafvigelse</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Overkæbe målt</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Underkæbe forventet</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Underkæbeafvigelse</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Underkæbe målt</translation>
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
        <translation>Vinkel 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Vinkel 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Forskel 36/46 BC til 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Akse fra gitter</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Ny akse</translation>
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
        <translation>Rumlig</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Langs gitter</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Øvre højre segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Øvre anteriore segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Øvre venstre segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Nedre højre segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Nedre anteriore segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Nedre venstre segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Højre bukkale okklusion</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbid</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Midtlinje</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Venstre bukkale okklusion</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Summen for &lt;b&gt;overkæben er for lille&lt;/b&gt; i forhold til den samlede bredde af tænderne i underkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Summen for &lt;b&gt;overkæben er for stor&lt;/b&gt; i forhold til den samlede bredde af tænderne i underkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Summen for &lt;b&gt;underkæben er for lille&lt;/b&gt; i forhold til den samlede bredde af tænderne i overkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Summen for &lt;b&gt;underkæben er for stor&lt;/b&gt; i forhold til den samlede bredde af tænderne i overkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Summen for &lt;b&gt;overkæben er for lille&lt;/b&gt; i forhold til bredden af tænderne i underkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Summen for &lt;b&gt;overkæben er for stor&lt;/b&gt; i forhold til bredden af tænderne i underkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Summen for &lt;b&gt;underkæben er for lille&lt;/b&gt; i forhold til bredden af tænderne i overkæben på</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Summen for &lt;b&gt;underkæben er for stor&lt;/b&gt; i forhold til bredden af tænderne i overkæben på</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Delanalyse:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Samlet analyse:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Vælg en tand under fanen Analyse for at starte analysen.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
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
        <translation>%1 sum S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 sum S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 diskrepans</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norm</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 tolerance</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analyseresultat</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Halvautomatisk segmentering</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Manuel segmentering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatisk segmentering er ikke mulig for denne model.
Prøv at definere tandkonturerne manuelt.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Vælg segmenteringstilstand.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Tænderne er klippet.
 Gå til &quot;Tandsegmentering&quot; for at tilføje kegler.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Tandsegmenteringen er færdig!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Bracketmålinger</translation>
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
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Gitterfarve</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Overkæbebue</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Målinger af overkæbebue</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Underkæbebue</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Målinger af underkæbebue</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktiv måling</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Symmetriakse</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Overkæbe symmetri venstre</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Overkæbe symmetri højre</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Underkæbe symmetri venstre</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Underkæbe symmetri højre</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktivt horisontalplan</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktivt sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktivt frontalplan</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Tandkonturpunkter</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Ufærdige tandkonturer</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Tandkonturer</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Tandakse</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Overkæbebue 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Underkæbebue 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Bue 3D-punkter 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Bue 3D-punkter 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Gul bracketbue</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Blå bracketbue</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Rød bracketbue</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Trykpunkt</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Andre elementer</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Grundmodel</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annuller </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Gendan standarder </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Fra operativsystemet</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punktum</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maksimal billedstørrelse (i pixel)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Beskær ikke billeder</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Anvend ikke på røntgen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format for tandbetegnelse:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Øjenafstand i stereotilstand (i mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maksimal rød farveværdi i stereotilstand</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maksimal cyan farveværdi i stereotilstand</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Startrotation af sagittale visninger (i grader)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Forskydningstrin i efterpositioneringstilstand</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Tillad kun én kørende kopi af programmet</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Vis lineal</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Vis koordinatsystem</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Eksportér målinger og analyser til XML-fil</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Gennemtving eksport af okklusionsstatistik til XML-fil</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Vis planer ved afslutning af målingerne</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Opret PAR-indekssegmenter ud fra tandmålinger</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Vis skinnende modeller</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Vis tips</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Angiv brugerdefineret widget ved opstart</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Aktivér tilstand med brugerdefineret widget</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Aktivér tilstand med faner</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Vis oplysninger om ny version ved opstart</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Incisivernes højde</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Rotation, enkelt trin (i grader)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Forskydning, enkelt trin (i mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplikator for bløddelsbevægelse</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Størrelse på måleplan</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Gennemsigtighed af måleplan</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Størrelse på målepunkt</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Vis kun implantatets omrids</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Flyt og rotér implantater i 3D-visning</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Vis informationsdialog ved DICOM-import</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Planstørrelse</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Åbn altid modeller fra følgende sti</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Vælg  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Brug opdateringsadresse</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Gitter i XY-plan</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Gitter i YZ-plan</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Gitter i ZX-plan</translation>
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
        <translation>Vis gitter ved opstart</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Første ekstra billedmærke</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Andet ekstra billedmærke</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Tredje ekstra billedmærke</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Fjerde ekstra billedmærke</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Femte ekstra billedmærke</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Brug dette mærke</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Vælg ikon</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>FTP-vært</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP-port</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>FTP-bruger</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>FTP-adgangskode</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Tillad ukrypteret FTP, når serveren ikke tilbyder TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Advarsel: uden TLS sendes FTP-adgangskode, patientnavne og undersøgelser ukrypteret og kan læses undervejs.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Administrer laboratoriets FTP-mapper</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Vært for laboratorietjeneste</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>SMTP-vært</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>SMTP-bruger</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTP-adgangskode</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Postkasse til bestillinger</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Opdateringsvært</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Postkasse til feedback</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>SMTP-vært til feedback</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>SMTP-adgangskode til feedback</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Kun systemcertifikater</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Laboratoriets certifikatudsteder</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certifikater (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Der kan ikke læses noget certifikat fra denne fil; den vil ikke blive betroet.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n certifikat betroet ud over systemets.</numerusform>
            <numerusform>%n certifikater betroet ud over systemets.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorium</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Knogle </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Overkæbebuer</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Underkæbebuer</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Vælg ikon til mærke</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Sikkerhedszonen er sat under den sikre værdi (%1 mm). Vi anbefaler ikke at bruge den. Vil du stadig fortsætte?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Genstart programmet for at anvende indstillingerne</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Tandværdier</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Bueformer</translation>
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
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Billedfiler (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Vis brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Vis buer</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Beregn buernes start og slut</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Bueform</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Start af klipning</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Slut på klipning</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Skalér X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Skalér Z</translation>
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
        <translation>Forskydning af midtpunkt</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Vis Bolton</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numre</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Intet</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Buelængde</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Tandbredder</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Bredde 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Bredde 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(UDEFINERET)</translation>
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
        <translation>Buerne begynder og slutter allerede ved tændernes yderste kontaktpunkter (eller ingen tand har begge kontaktpunkter): intet blev ændret.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animation af virtuel artikulator</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation om kondylerne</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation om højre kondyl</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation om venstre kondyl</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikulatorundersøgelse</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Løkke</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Beregn okklusion</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimumværdi</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maksimumværdi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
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
        <translation>grader</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Redigerer attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Valg af attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Forsænket</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Vælg type</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Vælg form</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Vælg størrelse</translation>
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
        <translation>Tillad fri bevægelse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Bracketmålinger</translation>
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
        <translation>Flyttetrin:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Rotationstrin:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotér med uret</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotér mod uret</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Bracketsæt</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Vælg bracketsæt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Fjern brackets</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Kopiér positioner fra...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotér model automatisk</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliotek:</translation>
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
        <translation>Brug bracket</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Afstand til kant:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulation:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Afstand til forrige:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Finjustering til</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Snitposition:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Kantafstand:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ind</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ud</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Bracketmålinger</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Acceptér og buer</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Acceptér alle</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Acceptér øvre brackets</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Acceptér nedre brackets</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets på buer</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Sæt på bue, kontrollér kollisioner</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Sæt på bue, nulstil positioner</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Liste over brugte brackets</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Katalogliste</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Send model til server!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generér XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Fortryd accept</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Finjustering fra</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Fortryd accept af øvre brackets</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Fortryd accept af nedre brackets</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (højre)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (venstre)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Bracketbibliotekerne er ikke installeret. IPA virker derfor ikke.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Tænderne har ingen målinger. IPA virker derfor ikke.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Vælg bracketsæt til:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Erstat bracket på:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Bracketposition: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Gem bracket-XML som</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Filen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Kan ikke sætte brackets på den nedre bue, fordi buen ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Kan ikke sætte brackets på den øvre bue, fordi buen ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Kan ikke sætte brackets på buerne, fordi buerne ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Kan ikke sætte brackets på buen</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrollerer kollisioner mellem tænder</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Kopiér positioner</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopiér fra:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket brugt i dette tilfælde:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> grader</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Kefalometriresultater</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Forventet</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afvigelse</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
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
        <translation>Opret</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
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
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Resultater til fil</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Nulstil alle punkter</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Vis punktnavne</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Vis hjælpebillede</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrér</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Tegn bløddele</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Slet bløddele</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Hjælpelinje</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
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
        <translation>Punktstørrelse</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Etiketstørrelse</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Nulstil justeringer</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Hjælpelinjer</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Flyt langs hjælpelinje</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Optegning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Til sammenligning</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkter</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Bløddele</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Sammenlign værdier</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Kirurgirapport</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Sammenligning</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Vælg første kalibreringspunkt</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Vælg andet kalibreringspunkt</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Skift linjenavn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Opretter kefalometri</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Rediger kefalometri</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Kefalometri kan ikke udføres uden et angivet kefalometribillede.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Vil du kalibrere billedet? Uden kalibrering er analysens lineære resultater ikke tilgængelige</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Vil du overskrive den eksisterende kefalometri udført på dette billede?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Filfejl</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Kefalometrifilen kan ikke indlæses</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Kefalometrien kan ikke indlæses på grund af en ugyldig XML-fil</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardafvigelse</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Vil du tilføje et resultatbillede?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Indtast billednavn:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kefalometribilledet er ikke angivet</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Kan ikke afslutte. Ikke alle punkter er sat</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Dette modelsæt har ingen billeder. Det kefalometriske røntgenbillede ligger i modelsæt %1: vælg det modelsæt for at tegne det op.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Dette modelsæt har ingen billeder. Billederne ligger i modelsæt %1: vælg det modelsæt, eller tilføj røntgenbilledet til dette sæt i panelet Billeder.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Dette modelsæt har ingen billeder. Tilføj først røntgenbilledet i panelet Billeder.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Vælg første punkt</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Vælg andet punkt</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Vælg funktionstype</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Afstand punkt-punkt</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Afstand punkt-linje</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Afstand linje-linje</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Vinkel med 2 linjer</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Afstand punkt-punkt på plan</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Overskrift</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Fortegnsbestemt afstand punkt-punkt på plan med referencepunkt</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Fortegnsbestemt vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Fortegnsbestemt afstand punkt til linje</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Forskel i længden af strækningerne</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Sum af funktioner</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Punktnavn</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Projicér punkt på linje</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Midtpunkt</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Skæringslinje</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Rotér punkt</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Skjul dette punkt</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Tilføj punkt</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Gem punkt</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Fjern valgt punkt</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Linjenavn:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Vinkelret på første punkt</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Afslut ikke linjen i første punkt</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Vinkelret på andet punkt</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Afslut ikke linjen i andet punkt</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallel med X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallel med Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Skjul denne linje</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Tilføj linje</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Gem linje</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Fjern valgt linje</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Funktionsnavn</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Vælg første argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Vælg andet argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Vælg tredje argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Vælg fjerde argument</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standardværdi</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardafvigelse</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Retning af ret vinkel</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Tilføj funktion</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Gem funktion</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Fjern valgt funktion</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Vis alle punkter</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Tilføj hjælpebillede</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Liste over punkter:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Forrige punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Næste punkt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Rediger analysenavn</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Rediger punkter</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Rediger linjer</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Rediger funktioner</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Rediger hjælpebilleder</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Standard højre</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Standard venstre</translation>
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
        <translation>Billedfiler (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Gem kefalometri-XML som</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Vælg linje</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Vælg funktion</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Funktionstypen er ikke valgt</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Fejl ved gemning af funktion</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Funktionens argumenter må ikke være ens</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Funktionens argumenter er ikke valgt</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Fejl ved tilføjelse af funktion</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Funktionsnavnet er tomt</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Funktionssymbolet er tomt</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Funktionsnavnet findes allerede</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Funktionssymbolet findes allerede</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Funktionens afvigelse er forkert defineret. Den skal være et tal forskelligt fra 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Gem funktion som ny</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Vælg punkt, der skal projiceres</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Vælg linje, der skal projiceres</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Vælg punkt, der skal roteres</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Vælg centrumpunkt</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Vælg rotationscentrum</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Vælg punkt, der skal roteres</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Vælg linje, der skal projiceres</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Vælg punkt, der skal projiceres</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Vælg første punkt til midtpunkt</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Vælg andet punkt til midtpunkt</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Vælg første skæringslinje</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Vælg anden skæringslinje</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Linjerne må ikke være ens</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Fejl ved tilføjelse af punkt</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Punktnavnet er tomt</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Punktsymbolet er tomt</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Punktnavnet findes allerede</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Punktsymbolet findes allerede</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Gem punkt som nyt</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Fejl ved fjernelse af punkt</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Punktet bruges i en funktion!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Fejl ved tilføjelse af linje</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vælg linjens punkter</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Linjens valgte punkter skal være forskellige</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Linjenavnet er tomt</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Linjesymbolet er tomt</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Linjesymbolet findes allerede</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Der findes allerede en linje med disse punkter: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Gem linje som ny</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Linjenavnet findes allerede</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Vælg modeller til overlejring</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Første model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Anden model</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Kundekonto</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Kodesuffiks</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Vist navn</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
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
        <translation>Skjul gingiva</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Buer</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Brackets på buer</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Kun valgt tand</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Kun konturer</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Opdater okklusion</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Andet omdrejningspunkt</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Bevægelsesbegrænsning</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Indlæs negativt attachment</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment fra katalog</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Skjul attachments</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Skjul negative attachments</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Skjul andre attachments</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Kollisioner</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetrering</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Start segmenteringen: modellen analyseres, og du vælger tilstanden.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Underkæbe: sæt mindst fire punkter omkring hver nedre tand, og tryk derefter på Næste.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Overkæbe: kontrollér konturerne; opret eller sæt de manglende igen.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Underkæbe: kontrollér konturerne; opret eller sæt de manglende igen.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Overkæbe: indstil keglen for hver tand.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Underkæbe: indstil keglen for hver tand.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Tænderne er skåret. Tryk på Næste for at forberede set-up&apos;et.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Overkæbe: vælg en tand, og sæt mindst fire punkter omkring den; derefter den næste tand. Tryk på Næste, når du er færdig.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Annuller segmentering</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Vælg en tand ovenfor, og højreklik derefter mindst fire punkter på gingiva omkring den. Et punkt kan trækkes med venstre museknap.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Tilføj punkt</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Fjern punkt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Fjern kontur</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Træk</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Konturpunkter, der følger et trukket punkt på hver side</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Opret kontur</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Acceptér konturer</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Find konturer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Keglestørrelse</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Keglerotation</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Vælg en tand under fanen Kontur for at ændre tandaksen.
Tilføj derefter keglerne.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Vælg en tand under fanen Kontur for at begynde at definere konturer.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Vælg en tand under fanen Kontur for at ændre tandaksen.
Klip derefter tænderne.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Opret alignere</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Alignertrin fra start- til slutpositionen</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Opret langs positioner</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Alignertrin gennem hver position mellem start- og slutpositionen</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Nødvendige trin</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Største bevægelse mellem to nødvendige trin</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> grader</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Største rotation mellem to nødvendige trin</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Beregn trin</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Forrige nødvendige trin</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Næste nødvendige trin</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import af attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vælg tilhørende tand</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelfiler (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Ingen objekter fundet</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Kan ikke sætte brackets på buen</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Kan ikke sætte brackets på den nedre bue, fordi buen ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Kan ikke sætte brackets på den øvre bue, fordi buen ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Kan ikke sætte brackets på buerne, fordi buerne ikke har tilladelse</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Tandsegmenteringen mislykkedes!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Ingen konturer</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Definér mindst én kontur</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Kontrollér konturerne på: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Beregner set-up-afstande</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Sæt flere punkter.
Oprettelse af kontur mislykkedes! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Alle konturer er accepteret!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Alle konturer er klar!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Opret mindst 1 kontur</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Det vil ikke være muligt at definere andre konturer, når du accepterer de eksisterende konturer!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Det er ikke muligt at finde konturer for denne model.
Prøv den manuelle tilstand.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Konturerne er fundet!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Tandsegmenteringen er klar!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Valgt: INGEN</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positioner</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bevægelse</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Slutposition</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Trin for valgt tand</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Tilføj position</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>En ny position ud fra tændernes nuværende stilling</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up fra bue</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up fra brackets</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up fra 3D-bue</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Tandafstande</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Kæber</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>Min. [mm]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>Maks. [mm]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>Rotation [grader]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Alignertrin</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Maks. bevægelse [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Maks. rotation [grader]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Kun overkæbe</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Kun underkæbe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Vis kurver</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Kurver i globalt område</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Simulér bløddele</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Tandposition fra set-up</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Tandposition fra model</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Valgt: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Billede over set-up&apos;et</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maske...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Nærmere</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Længere væk</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Større</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mindre</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Vip med visningen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Højreklik for at placere et punkt. Venstreklik på et punkt, og træk for at flytte det.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Zoom ind og ud med musehjulet</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Nulstil punkter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopiér layout</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Skift layoutnavn</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Kun overkæbe: %1 trin</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Kun underkæbe: %1 trin</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Begge: %1 trin</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Øvre startposition</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Nedre startposition</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Øvre alignerposition - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Nedre alignerposition - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Ingen tand flytter sig mellem start- og slutpositionen: der er ingen alignertrin at oprette. Vælg først set-uppets slutposition.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Bemærk: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Angiv note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Angiv billede</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Angiv nyeste note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Angiv ældste note</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Angiv model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Tilføj panoramapunkt</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Opret panoramavisning</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Fjern punkt</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Tilføj punkt før</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Tilføj punkt efter</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Fjern alle punkter</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Fjern nervepunkt</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Tilføj nervepunkt før</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Tilføj nervepunkt efter</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 visninger</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 visninger</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Tilpas visning</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Ingen volumen indlæst</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnose stillet af:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Hvis patienten er udvokset</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSE - Justér incisivernes position, og afvent puberteten</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Bidproblemer</translation>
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
        <translation>Type af fejlstilling</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Klasse I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Klasse II, div. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Klasse II, div. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Klasse III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skeletal</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dental</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Krydsbid</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Saksebid</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymmetri</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletal asymmetri</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dental asymmetri</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Dybt bid</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Åbent bid</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Krydsbid for/bag</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Frontalt åbent bid</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Tilstedeværende mælketænder</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopisk frembrud</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Overtallige tænder</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Forsinket tandfrembrud</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylose af mælkemolarer</translation>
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
        <translation>Primær frembrudsforstyrrelse</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatisk tandforskydning</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Manglende anlæg af permanente tænder</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Pladsmangel</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Kun brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Supplerende</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletal fejlstilling</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dental fejlstilling</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemer</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alder</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Voksen</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Fejlstilling</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Anden sygdom</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontisk behandling</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Supplerende apparatur</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Ingen behandling</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Behandling orto/paro/protetik/implantat</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Kirurgisk behandling nødvendig</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontisk behandling (camouflage)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Barn</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Udvokset</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Andre sygdomme</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Supplerende apparatur</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Behandlingens effektivitet</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopædisk behandling</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Vækstproblem</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Forbehandling</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observation og derefter behandling</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Smal kæbe</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Ingen ortopædisk effekt</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Patientens alder</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Alder &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Alder 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Alder &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Klasse 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Under puberteten</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Puberteten er overstået</translation>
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
        <translation>Korrektion af frontalt krydsbid</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Overkæbe eller underkæbe</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Alder &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Alder &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Fejlstilling i familien?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Fejlstilling i familien</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Ingen fejlstilling i familien</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Kort ansigt / langt ansigt</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Behandling </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertet</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>voksen</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Patienten er udvokset</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Andre sygdomme (f.eks. paradentose, kæbeledssygdom, mange manglende tænder, andet), der kræver specialbehandling</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Væksten påvirker behandlingens effekt</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Kirurgi nødvendig</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontisk behandling med supplerende apparatur (camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Ortopædisk / funktionel behandling nødvendig</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Væksten vanskeliggør behandlingen</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Indledende / begrænset behandling anbefales</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observation og derefter ortodontisk behandling</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observation og derefter ortodontisk behandling (evt. camouflage)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Fejlstillinger klasse 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Fejlstillinger klasse 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Dybt bid/kort ansigt, åbent bid/langt ansigt</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Ortopædisk effekt nødvendig</translation>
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
        <translation>Fejlstillingen vedrører:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Underkæbe</translation>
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
        <translation>Har nogen i familien haft en lignende fejlstilling?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patienten er i puberteten</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberteten er overstået</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Er camouflage mulig?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Er patienten før eller i begyndelsen af puberteten?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Ansigtsmaske</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Bollard-plader</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Alder: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plade</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Alder: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatinale implantater</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Alder: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Alderen er uden betydning</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>BEHANDLING</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>INGEN behandling</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>INGEN behandling (apparatur)</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Foreløbig INGEN behandling</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSE - afvent puberteten</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSE - kirurgi</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSE - camouflagebehandling</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSE - behandling til korrektion af frontalt krydsbid</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Klinisk undersøgelse</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Tale</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Ansigtsproportioner</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingivalt smil</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Under smil</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Sorte korridorer</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Underkæbens bevægelsesudslag</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Tændernes proportioner</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Gingivaens opbygning</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Mundhygiejne</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Professionel tandrensning</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Nødvendig medicinsk behandling</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Betændelser</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Andre noter</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Røntgen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Betændelse</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomogram</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Kefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Tandrøntgen</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Kæbeled</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Lukket</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Åben</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Volumentomografi</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrekt</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Ikke korrekt</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Tale korrekt</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Tale ikke korrekt</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Dækker læben de øvre incisiver for meget, når patienten smiler?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Inden for normen</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrænset</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingiva korrekt</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingiva ikke korrekt</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - dårlig</translation>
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
        <translation>5 - god</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Er professionel tandrensning nødvendig?</translation>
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
        <translation>13. Andre noter?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Boreskabelon</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patientnavn</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Patientinfo</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Jeg har oprettet panoramakurven</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Overkæbeimplantater</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Boreskabelon</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Vælg område</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Ekstra højde</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Med bøsninger</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Massiv base</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Indsatser</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Indsatsdiameter</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Indsatshøjde til stop</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantater</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutments</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Bøsninger</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Vi har bemærket, at:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerverne ikke er oprettet</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerverne er skjult</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantaterne er skjult</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Vil du stadig oprette boreskabelonen?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Opret boreskabelon</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrollerer sikkerhedszoner</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Kontrollér afstanden mellem</translation>
    </message>
    <message>
        <source>and</source>
        <translation>og</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Fejl ved oprettelse af boreskabelon</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Der opstod et problem ved oprettelsen af nogle dele af boreskabelonen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnese - SKRIVEBESKYTTET</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Dato for anamnese:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP-administration</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP-værktøjer</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunde-id</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Opdater hovedmappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Blokér modelfil</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Blokér og download modelfil</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Fjern blokering af valgt modelfil</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Slet denne fil</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Oprettelse af mappe</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Mappenavn: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Gem fil som</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Downloader model</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Åbn model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Vil du åbne den downloadede model?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOKERET for kunde</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Sendt til kunden til kontrol</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Sendt af kunden</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accepteret af kunden</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Foruddefineret:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Fuldt område</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Knogle</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Bløddele</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Luftveje</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringer</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Opret 3D-objekt</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lavest</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Højest</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Opret maske</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Opret tom maske</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Tilføj maskepunkter</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Fjern maskepunkter</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Penselstørrelse:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Skift navn</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Fjern maske</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Ingen maske</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volumenområde </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Opretter 3D-objekt</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Ikke nok hukommelse. Prøv en lavere kvalitetsindstilling.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Fejl ved oprettelse af 3D-objekt</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Ikke nok hukommelse. Vil du rydde fortrydelseshistorikken og prøve igen?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Skift maskenavn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Værktøj til bedste okklusion</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Find bedste okklusion for objekt</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Forskydning langs X-aksen</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Forskydning langs Y-aksen</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Forskydning langs Z-aksen</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotation om X-aksen</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotation om Y-aksen</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotation om Z-aksen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Forskydning</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Brug forskydning i beregningerne</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Trinstørrelse (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Brug rotation i beregningerne</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Trinstørrelse (grader)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Nødvendige beregningstrin: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Angiv note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Angiv billede</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Angiv nyeste note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Angiv ældste note</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Angiv minimal tandafstand</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Angiv mesial stripping af tand</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Angiv distal stripping af tand</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Angiv minimal tandafstand</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Angiv distal stripping af tand (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Angiv mesial stripping af tand (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Angiv model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Gitterplaner</translation>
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
        <translation>Rotation (grader)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Værger</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Type af ID-kort</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Nummer på ID-kort</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Afslut uden at gemme</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Tilføj ny værge</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Bekræft afslutning</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Er du sikker på, at du vil afslutte uden at gemme?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Identitetskort</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Kørekort</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Andet</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Fornavn: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Efternavn: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Type af ID-kort: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Hvilken type?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Nummer på ID-kort: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefonnummer: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Udfyld formular</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Udfyld de obligatoriske felter</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-mailfejl</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mailadressen er forkert. Kontrollér den, og indtast den igen</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Felt efterladt tomt</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Vil du tilføje værgen uden e-mail?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Åbn DICOM-filer</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Indlæs modelfil</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Fjern sokler</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Fjern skjulte objekter</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okklusion</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Opdel objekt</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Åbn CBCT-serien, og indstil billedvinduet.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Indstil volumenvinduet, så knoglen ses.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Knogle</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Indlæs kæbemodellerne, og orientér dem.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modeller</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Vis én kæbe, og fjern de objekter, du ikke har brug for.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Objekter</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Sæt en linje rundt om modellen, og skær soklen væk.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Sokler</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Kontrollér modellerne i de fire visninger.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Visninger</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Kontrollér modellernes okklusion.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Okklusion</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Læg modellerne over CBCT-volumenet.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Overlejring</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Opdel objekterne i deres dele.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Opdeling</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Harmony-boks</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Hvordan skal en ny model tilføjes?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Tilføj kun 3D-model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Sammenflet med en anden model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implantatdiameter</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Implantatlængde</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Abutmentvinkel</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Abutmentrotation</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingival længde</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kronelængde</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Førende abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Justér abutment</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>To cylindre</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Styrebøsning med to cylindre</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Cylinderafstand</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Bøsningens indre diameter</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Bøsningslængde</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Bøsningsrotation</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Bøsningshøjde over implantat</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Eksportér skabelondele</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ulåst</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Er du sikker på, at du vil fjerne det valgte implantat?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrollerer sikkerhedszoner</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Kontrollér afstanden mellem</translation>
    </message>
    <message>
        <source>and</source>
        <translation>og</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl ved eksport af fil</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Uploadmappen %1 mangler eller er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Eksporterede objekter: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Filupload</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekterne er eksporteret. Sluk ikke computeren, før den næste meddelelse vises.
Tjek din indbakke inden for den næste time</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Følg det valgte implantat</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Forskydning langs implantatet</translation>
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
        <translation>Implantateditor</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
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
        <translation>Indsats</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Vis alle lag</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Implantatlag</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Antal segmenter</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Lagforskydning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Indtast producentens navn.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Indtast linjens navn.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Indtast implantatets navn.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implantatet &quot;%1 - %2 - %3&quot; findes allerede i implantatbiblioteket!
Skift implantatets navn.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implantatet skal have mindst ét segment.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[grader]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Implantattegning</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Samlet højde</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Implantatbibliotek</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Tilføj wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Brug implantat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Er du sikker på, at du vil fjerne det valgte implantat?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importerede %1 implantater. Sprang %2 implantater over. Overskrev %3 implantater.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importér bibliotek</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Implantatbibliotek (*.il);;Implantatbibliotek (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importen blev gennemført</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Implantatimport</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Ingen implantater blev importeret.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fejl ved import af bibliotek</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Fandt %1 implantater klar til import</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Eksportér implantatbibliotek</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Eksportér kun valgte implantater [Ja] eller alle implantater [Nej]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Implantatbibliotek (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Fejl ved eksport af bibliotek</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Lås implantater</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Beskyt modellens implantater mod flytning med en adgangskode</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantater</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutments</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Indsatser</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Bøsninger</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Sikkerhedszoner</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Skift navn</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Lås / lås bevægelse op</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Angiv som overkæbe</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Angiv som underkæbe</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Angiv som førende implantat</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Justér efter førende implantat</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Angiv som førende abutment</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Justér abutment efter førende abutment</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Førende</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Implantatlås</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implantaterne er allerede låst!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>De fundne scan bodies føjes til scan body-biblioteket, og deres filer fjernes fra datamappen. Fortsæt?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Implantatbibliotek</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Smallere implantat</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Bredere implantat</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Kortere implantat</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Længere implantat</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Gør smallere</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Gør bredere</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Gør kortere</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Gør længere</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importér scan bodies</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Rediger implantat</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Eksportér indsatser og bøsninger</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Erstat implantat</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importér implantat til bibliotek</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Tilføj scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Fjern scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Vis abutments</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingival længde</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kronelængde</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Vis scan bodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generering af implantat mislykkedes!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Der findes allerede et implantat med det navn. Overskriv?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX-filer (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Gem indsats som</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>indsats.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Gem bøsning som</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>boesning.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Filen %1 kan ikke skrives</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import af scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Fandt %1 scan bodies klar til import</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Fejl ved import af scan bodies</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importen blev gennemført</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importerede %1 scan bodies.
Sprang %2 scan bodies over.
Overskrev %3 scan bodies.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Indstillinger for import af implantatbibliotek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Overskriv bibliotek (slet det aktuelle bibliotek, og importér det nye)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Tilføj til bibliotek (overskriv eksisterende implantater)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Tilføj til bibliotek (spring eksisterende implantater over)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Indstillinger for import af scan body-bibliotek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Overskriv bibliotek (slet det aktuelle bibliotek, og importér det nye)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Tilføj til bibliotek (overskriv eksisterende scan bodies)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Tilføj til bibliotek (spring eksisterende scan bodies over)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Spørgeskemaer</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Start anamnese</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nyt spørgeskema</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Besvarede spørgeskemaer</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Lægesamtaler</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Ny lægesamtale</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Behandlingsplaner</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Ny behandlingsplan</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnoser</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Ny diagnose</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Ny samtale</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Samtalens navn:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Tilføj spørgsmål</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Gem spørgsmål</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Spørgsmål:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Svarskabelon</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Fjern spørgsmål</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Flyt spørgsmål op</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Flyt spørgsmål ned</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Gem spørgsmål som nyt</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Fejl ved tilføjelse af spørgsmål</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Spørgsmålet er tomt</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Fejl ved gemning af spørgsmål</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Fejl ved oprettelse</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Navnet er tomt</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Skift sprog</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Låst med adgangskode</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Lås for aktuel session</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Implantatbevægelser</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Objektbevægelser</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Objektgruppering</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Oplysninger om låsning af undersøgelse</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Måling med makroprogram</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Navn på makromåling</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makromåling</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Målingstype</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjetmåling</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbidsmåling</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Snit i aktuelt plan</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Omvendt snit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Nulstil snit</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmåling</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Måling af segmentareal</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Måling punkt til plan</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Måling plan til plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbid</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referencepunktmåling</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Styrelinje</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Skift navn</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Fjern måling</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Fortsæt markering</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Afslut markering</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Vis snit</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Fjern synlige målinger</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Projicér valgt måling</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Projicér alle målinger</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Projicér ingen måling</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Fjern plan</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Fjern synlige planer</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Sæt visning på plan</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Fjern styrelinje</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Fjern synlige styrelinjer</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Tilføj makro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importér makro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Eksportér makro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Fjern makro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Tilføj måling</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Skift navn og type</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Opdater position</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Ryd punkter</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Planer, snit og målinger</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Makroprogrammer</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Vis brackets</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Koordinatplaner</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Styrelinjer</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Makromålinger</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Tilføj ny makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Makronavn:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Makroprogram</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Fjern valgte</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Denne handling sletter alle noter og fotos. Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Kontrolsum ikke fundet</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Detaljer om kontrolsum</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Ændringstæller</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digital signatur</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Modellen er original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Modellen er blevet ændret</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Motion-sæt</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Vælg Motion-sæt</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Motion-sæt %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotér model automatisk</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Apparatur</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliotek:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Længde:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Brug apparatur</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Afstand fra kant:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulation:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Bracketafstand til kant:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Fortryd accept</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Motion-bibliotekerne er ikke installeret. Motion virker derfor ikke.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Tænderne har ingen målinger. Motion virker derfor ikke.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Vælg Motion-sæt til:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Erstat Motion på:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Motion-position: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> grader</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Noteoplysninger</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Overskrift</translation>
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
        <translation>Tilføj note</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Skift note</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Tilføj noteområde</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Ryd noteområde</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Fjern note</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Udskriv valgt note</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Udskriv alle noter</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Gem valgt note</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Gem alle noter</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Tilføj vedhæftning</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Fjern vedhæftning</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Vis kun noter fra aktiv model</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Brugernoter</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Konsultationsnoter</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Vedhæftninger</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Vælg notemappe</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Noteindhold</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Lægenote</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Noter fra modelmappen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Noterne kan ikke udskrives</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Gem noter som TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Den valgte fil kan ikke åbnes til skrivning</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>PDF-vedhæftning</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Vil du fjerne denne vedhæftning? Handlingen kan ikke fortrydes!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Vælg notemappe</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alle noter</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Valgt note</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Forskydning</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Brug transformationer om omdrejningspunktet</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Opret gruppe af synlige</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intraoral</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Find bedste okklusion</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Lås for objektbevægelser</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Objektbevægelserne er allerede låst!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Lås for objektgruppering</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Objektgrupperingen er allerede låst!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Eksporterer STL-fil til upload...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Filupload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objektet er eksporteret. Sluk ikke computeren, før den næste meddelelse vises.
Tjek din indbakke inden for den næste time</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl ved eksport af fil</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Bekræft upload</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Bekræft, at du vil uploade &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Skift objektnavn</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Skift gruppenavn</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Objektegenskaber</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektnavn:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Overflade:</translation>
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
        <translation>Antal flader:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertér</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Eksportér objekt</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>STL-filer (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Eksporterer STL-fil...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Skærefejl</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Fejl ved skæring af geometri</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Tilføjelsesfejl</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Fejl ved tilføjelse af geometri</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerve</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Skift nervediameter</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Fjern små objekter</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Fladetærskel:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Tildel objekt som tand</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Vælg fantomtænder</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Flyt objekter i visningerne</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Fjern objekt</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Skift objektfarve</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Fjern alle skjulte objekter</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Dupliker objekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Spejlvend objekt</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Vis kun overkæbe med tænder</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Vis kun underkæbe med tænder</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Opret gruppe af alle synlige objekter</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Fjern gruppe (opløs gruppering)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Skift gruppefarve</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Dupliker gruppe</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Spejlvend gruppe</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Upload objekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Upload objekt med scan bodies</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Skær huller til indsatser</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Tilføj indsatser til objekt</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Tilføj abutments til objekt</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Skær huller til implantater</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Opret nerve</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Sæt nervepunkter</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Nulstil dialogen &quot;Tildel tand&quot;</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Lås for objektbevægelser</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Lås for objektgruppering</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Flyt objekt til første kontakt</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Tilføj fantomtand</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Frigør attachments</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Angiv nuværende position som startposition</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimering</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Nulstil transformation</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Anvend transformation</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Anvend transformation på alle</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Opdel objekt</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Annuller opdeling</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Sæt punkter</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Vend retning</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimering</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Fladetærskel:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. vinkel:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. trekantskant:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Frankfurt-plan</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfurt-plan:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>To porion-punkter</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>To orbitale-punkter</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Vælg i denne rækkefølge:
1. Orbitale
2. Højre porion
3. Venstre porion
4. Et punkt på midtlinjen</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Vælg i denne rækkefølge:
1. Højre orbitale
2. Porion
3. Venstre orbitale
4. Et punkt på midtlinjen</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Vælg orienteringspunkter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Naturlig hovedstilling fra aktuel visning</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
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
        <translation>0 - God interkuspidering, klasse I, II eller III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Mindre end en halv enhed fra fuld interkuspidering</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - En halv enhed (knude mod knude)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Intet lateralt åbent bid</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - Lateralt åbent bid på mindst to tænder større end 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Intet krydsbid</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Tendens til krydsbid</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Én tand i krydsbid</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Mere end én tand i krydsbid</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Mere end én tand i saksebid</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Midtlinje</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Sammenfaldende og op til en fjerdedel af en nedre incisivs bredde</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - En fjerdedel til halvdelen af en nedre incisivs bredde</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Mere end halvdelen af en nedre incisivs bredde</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Overbid</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Intet overbid og intet åbent bid</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Målt overbid</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Point:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Ny måling</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Overbidsklasse</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Op til en tredjedel dækning af den nedre incisiv</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - En tredjedel til to tredjedele dækning</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - To tredjedele op til fuld tanddækning</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Større end eller lig med fuld tanddækning</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Målt overjet</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Point:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Ny måling</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Anteriort krydsbid</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Intet krydsbid</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - En eller flere tænder i hovedbid</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Én enkelt tand i krydsbid</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - To tænder i krydsbid</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Mere end to tænder i krydsbid</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Point</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Fjern punkt</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Tilføj punkt før</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Tilføj punkt efter</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 snit</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 snit</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 snit</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 snit</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Implantatplacering i overkæben</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Implantatplacering i underkæben</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Tværsnit af volumenet langs panoramakurven</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Panoramabillede af volumenet</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Centrér lodret</translation>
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
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Gentag adgangskode</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Adgangskoden er for kort (mindst 5 tegn)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Adgangskoderne stemmer ikke overens!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Adgangskoden er forkert!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Personlige oplysninger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Født</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Sted:</translation>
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
        <translation>E-mail:</translation>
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
        <translation>Gade</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Husnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Behandling afsluttet</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Behandlingsstart</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Behandlingsslut</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vælg foto fra modelbilleder</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Vælg foto fra disk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Værger…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Ny patient</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Afslut uden at gemme</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Udfyld mindst felterne for fornavn og efternavn!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Vil du virkelig tilføje denne patient uden telefonnummer?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Bekræft afslutning</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Er du sikker på, at du vil afslutte uden at gemme?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Billedfiler (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Patient: %1 %2, %3 år</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Billedoplysninger</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Præfiks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Tilføj navn</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Tillad at tilføje foruddefineret navn til filnavnet</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Annuller alle</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrér</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Beskær billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_venstre</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Halvprofil_venstre</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Smil</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Halvprofil_højre</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_højre</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomogram</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okklusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraoral_højre</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraoral_venstre</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Tilføj billede</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Fjern billede</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportér billede</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Eksportér alle billeder</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibrér billede</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Skift billedets navn og beskrivelse</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotér til venstre</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotér til højre</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Beskær billede</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Udskriv billede</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generér kefalometribillede</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Angiv som kefalogram</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Angiv som personligt</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Forgrund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Nulstil billedplaner</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Vis som flydende vindue</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Billedet findes allerede</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Skift billedets navn</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Tilføj billede til modellen</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Hukommelsesfejl</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Fejl ved indlæsning af fil</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Billedfiler (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fejl ved indlæsning af fil. Formatet kan ikke genkendes.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Vil du slette billedet?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Anvend på nye</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Billedfiler (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Fejl ved gemning af fil</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Valgt billede</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Printeren kunne ikke startes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fødder</translation>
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
        <translation>Måling plan til plan</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Første plan</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Andet plan</translation>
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
        <translation>Projicér på plan</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Projicér målinger på plan</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Projicér overkæbens tandmålinger på plan</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Projicér underkæbens tandmålinger på plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Buemålinger</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Øvre bredde 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Øvre bredde 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Nedre bredde 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Nedre bredde 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Nedre højderetning</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Øvre højderetning</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Toppunkt på nedre bue</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Toppunkt på øvre bue</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Øvre</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Bredde 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Bredde 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Højderetning</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Buens toppunkt</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Øvre buelængde</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Nedre buelængde</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Øvre højde</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Nedre højde</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Gem de aktuelle værdier som reference</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Fantomtand</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotér til venstre</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotér til højre</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Udfyld patientjournalen...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Udfyldt afsnit</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Tomt afsnit</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Delvist udfyldt afsnit</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Afsnittet er ikke relevant</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Patientjournal som PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Antropometrisk protokol som PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Kefalometri som PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Patientjournal</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Gem patientjournalen</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Filen %1 findes. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Patientjournalens PDF kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Gem den antropometriske protokol</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Antropometrisk protokol</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Protokollen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Der er ikke udført nogen kefalometri</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Indstillinger for STL-import</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Vælg indstillinger for filimport</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centrér 3D-geometri</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Invertér 3D-geometri</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Skalaen skal være større end 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Scan body-bibliotek</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Brug scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import af scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Fandt %1 scan bodies klar til import</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fejl ved import af bibliotek</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importerede %1 scan bodies.
Sprang %2 scan bodies over.
Overskrev %3 scan bodies.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importen blev gennemført</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Ingen scan bodies blev importeret.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Angiv note</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Rediger note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Angiv billede</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Angiv nyeste note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Angiv ældste note</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Angiv model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Penselstørrelse:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertér</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Indstillinger for halvautomatisk set-up</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Øvre bue</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Nedre bue</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuel konturlængde: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuel bredde 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuel bredde 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuel højde: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuel længde: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Vælg bracketbibliotek</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vælg bracketsæt til den øvre bue</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vælg bracketsæt til den nedre bue</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Brugerinfo </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Feedbackinfo </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Send også denne feedback til min e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-mailfejl</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mailadressen er forkert. Kontrollér den, og indtast den igen</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Meddelelsen er sendt!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Definér genveje</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Genvej til den valgte handling:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Tildel ny genvej</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Tildel</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Den nye genvej er allerede tildelt til:</translation>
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
        <translation>Skift</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Nulstil til standard</translation>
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
        <translation>Nye tastaturgenveje virker, når programmet er genstartet</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [ingen dato]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Vis volumenets venstre snit</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Vis volumenets frontale snit</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Vis volumenets højre snit</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Overlejr</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Ryd punkter</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Ryd sidste punkt i øvre visning</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Ryd sidste punkt i nedre visning</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Overlejr hver del for sig</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Fælles transformation</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Vælg kirurgipunkter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Skær</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Skær udenfor</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Skær øvre plan</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Skær nedre plan</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformationer</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Fejl ved skæring af 3D-objekt</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Kontrollér, om planernes &quot;bag&quot;- og &quot;for&quot;-positioner ligger uden for objektets struktur</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Kirurgisk skabelon</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patientnavn</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Kundereference</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Type af virtuel operationsplan</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Underkæbeobjekter</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekter før behandling</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekter efter behandling</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Flyt fane op</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Flyt fane ned</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Billedets placering</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>I modelfilen</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>I den globale billedmappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Bevar proportioner</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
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
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Tandsegmentering i batchtilstand</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Tilføj filer</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Fjern ikke-valgte filer</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Vælg ingen</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Tilføjede filer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Føjer filer til batchtilstand</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Vis tips</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlingsplan</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hovedproblem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Har personen brug for ortodontisk forbehandling?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnose</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Behandlingsplan</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Andre oplysninger</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Behandlingsmål</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hovedbeskrivelse af behandlingen</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brugte brackets</translation>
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
        <translation>Besøgshyppighed</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Behandlingsanbefalinger</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Retentionsanbefalinger</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Brugt medicinsk udstyr</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Udstyrets navn</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Udstyrets tid</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Tilføj udstyr</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Gem udstyr</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Fjern valgt udstyr</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Tilføj oplysninger om udstyr</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Udfyld udstyrets navn</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Buer</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Buens navn</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Buens tid</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Tilføj bue</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Gem bue</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Fjern valgt bue</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Tilføj oplysninger om bue</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Udfyld buens navn</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Yderligere behandlinger</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Behandlingens navn</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Behandlingstid</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Tilføj behandling</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Gem behandling</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Fjern valgt behandling</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Tilføj oplysninger om behandling</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Udfyld behandlingens navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Definerede sekvenser</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Tilføj sekvens for trangstilling &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Tilføj sekvens for trangstilling &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Indtast et korrekt antal uger</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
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
        <translation>Understøttelse af macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Fortryd/Gentag i alle funktioner</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Understøttelse af tandsegmentering</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Ændringer i den virtuelle artikulator</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Forskellige temaer</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Ny sammenligningsvisning</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Ændret tilstand for makromålinger</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Rettet understøttelse af gennemsigtighed</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Understøttelse af flere planer</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Ny måling plan til plan</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Ændringer i brugernoter</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Ændringer i billedoptagelse</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Tilføjelse og kalibrering af billeder til modellen</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Overlejring af kondylpunkter ved hjælp af røntgenbillede</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Placering af tænder med brackets på buer</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtuel artikulator</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo version 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Når underkæbe eller overkæbe slås fra, slås alle tilknyttede underobjekter også fra</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 gittertyper i alle dimensioner</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>PAR-indeksanalyse</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-okklusion</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo version 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nye sprogversioner og automatisk håndtering af dem</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Værktøj til styrelinjer</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Måling af buelængde</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Lineal (synlighed kan indstilles)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Forbedret gennemsigtighed af tænder</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Zoom af okklusogram</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Vis billede</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrér</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Angiv billede som kefalometri</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Næseretning</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Længde [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringer</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Spejlvend vandret</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> grader</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Kæbebevægelse</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Undersøgelse</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Kondyler</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Rotér om højre kondyl</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Rotér om venstre kondyl</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation om kondylerne</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Rotation af højre kondyl</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Rotation af venstre kondyl</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Venstre eminensvinkel</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Højre eminensvinkel</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Vælg kondylpunkter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Bevægelige objekter</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Røntgen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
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
        <translation>Frontalt røntgenbillede</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Landmærker</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Åbning</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusion</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt frontalt</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Tygning højre</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Tygning venstre</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Tygning</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Ukendt undersøgelse</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Overkæbehøjde:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Underkæbehøjde:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Start splint</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Opret splint</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Annuller splint</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Opretter splint...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Fejl ved oprettelse af splint</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Fejl under oprettelse af splint</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Splintens omrids er registreret. Der bygges intet splintnet ud fra det.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Klik på punkterne i splintens omrids på modellen (tilstanden &quot;Vælg punkt&quot;).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Hvor skal der tilføjes?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Hvor vil du tilføje ressourcerne?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hovedmodel</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktiv model</translation>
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
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Ugyldigt navn &quot;%1&quot;: et navn skal være én del af en sti, uden &quot;/&quot;, &quot;\&quot;, &quot;..&quot; eller kontroltegn.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>FTP-fejl: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Laboratoriets FTP-server er ikke angivet.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Den lokale fil %1 kunne ikke åbnes til skrivning.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Den lokale fil %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>den lokale fil kan ikke læses</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Lokal eller fjern filsti er tom.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Den lokale fil findes ikke.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Den eksisterende fil i den midlertidige mappe kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Filen kunne ikke kopieres til den midlertidige mappe.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Filen %1 findes ikke på serveren.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Filen %1 kunne ikke skrives i den midlertidige mappe.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Modellen er under kontrol. Kontakt Kambrio for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>En bestilling af alignere er under behandling. Kontakt Kambrio for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Ukendt fejl. Kontakt Kambrio for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Indtast patientens fulde navn</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Filen i den midlertidige mappe kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Der er en bestilling under behandling. Vil du starte en ny proces for denne model?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Bestillingen er allerede afgivet. Kontakt Kambrio for at få flere oplysninger</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Disse mapper på laboratoriets server har navne, der ikke kan bruges, og blev sprunget over: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Download af %1 er ufuldstændig: %2; den lokale fil er ikke ændret.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Download af %1 er ufuldstændig eller beskadiget: %2; den lokale fil er ikke ændret.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Ingen geometri sendt til tråden</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>PDF-filen kan ikke skrives</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Diagrammet genereres</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Ingen geometri indlæst</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Ingen navngivne matricer</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Ingen tænder</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> øvre - sammenflettet</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> nedre - sammenflettet</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> øvre - sammenflettet FÆRDIG</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> nedre - sammenflettet FÆRDIG</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Sammenfletning af %1 mislykkedes: den booleske operation på %2 gav intet lukket net. Intet blev tilføjet.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Sammenfletter</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Der er intet set-up-trin at sammenflette: opret først set-uppet.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>den har ingen flader</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>dens åbne kanter danner ingen løkke</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>en åben rand med %1 kanter er ikke et simpelt omrids set på tværs</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>en lap over dens åbne rand ville krydse kæben (%1 flader)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>lapperne efterlader %1 åbne kanter og %2 kanter, der deles af mere end to flader</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>der blev ikke lavet noget net</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>der er ikke nok hukommelse</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Sammenfletning af %1 mislykkedes: den åbne rand af scanningen %2 kunne ikke lukkes til sammenfletningen (%3). Intet blev tilføjet.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Bracketten kunne ikke placeres på den ydre flade af tand %1 og blev ikke limet på.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>En tand mangler eller har ikke alle målinger, så algoritmen virker IKKE</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Vis billede</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generering af implantat mislykkedes!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Placering af implantat</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Der er allerede et implantat på tand %1. Er du sikker på, at du vil erstatte det?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>serverens certifikat er ikke betroet</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>serverens certifikat gælder et andet værtsnavn</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>serverens certifikat er udløbet</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>serveren afviste forbindelsen</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serveren svarede ikke i tide</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>serverens værtsnavn blev ikke fundet</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Serveren er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Serveren er ikke tilgængelig: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>serveren gav intet brugbart svar</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>laboratoriets server er ikke angivet</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Meddelelsen kunne ikke sendes</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Filen kunne ikke åbnes

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>der er ikke angivet nogen mailserver</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>mailserveren svarede: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Uventet svar fra SMTP-serveren:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>afsenderens eller modtagerens adresse kan ikke bruges</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>grader</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Rotation om længdeaksen:  %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Forskydning</translation>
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
        <translation>Tilføj billede til modellen</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fejl ved indlæsning af fil. Formatet kan ikke genkendes.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [ingen dato]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Aktuel tand</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Én kæbe</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Alle tænder</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Programmet kører allerede!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Vis ikke igen.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Senest åbnet 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Senest åbnet 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Senest åbnet 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Senest åbnet 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Sikkerhedszonen er sat under den sikre værdi (%1 mm). Vi anbefaler ikke at bruge den. Vil du stadig fortsætte?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Genererer patientjournal...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Tand:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analyserer model...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>udfylder huller...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Opretter bracketsæt...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Opretter Motion-sæt...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimerer...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Tilføjer kegler...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Fjerner små objekter...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Eksporterer model...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Lægesamtale</translation>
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
        <translation>Modelanalyse</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>PAR-indeks</translation>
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
        <translation>forskydning</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Russisk analyse</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Symmetri</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Tandhøjder</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelt set-up</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koral</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orkidé</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Lyserød</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Blomme</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomatrød</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Højreklik for at sætte et konturpunkt</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Højreklik på et konturpunkt for at tilføje et nyt punkt</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Højreklik på et konturpunkt for at fjerne punktet</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Virtuel artikulator, protrusion: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Virtuel artikulator, rotation om kondylerne: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Virtuel artikulator, rotation om højre kondyl: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Virtuel artikulator, rotation om venstre kondyl: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Forskydning %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Højreklik på modellen for at sætte et punkt til overlejring</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Du har sat %n punkt</numerusform>
            <numerusform>Du har sat %n punkter</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Højreklik for at sætte et punkt til kirurgi</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Højreklik for at sætte venstre kondylpunkt</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Højreklik for at tilføje et noteområde</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Højreklik for at sætte højre kondylpunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Højreklik for at sætte et punkt i det globale koordinatsystem</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Højreklik for at vælge det objekt, der skal opdeles</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Højreklik for at sætte et målepunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Højreklik for at sætte et makromålepunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Højreklik for at sætte et styrelinjepunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Højreklik for at sætte et planpunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Højreklik for at sætte et symmetripunkt</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Du kan ikke sætte mere end ét punkt på samme side af &apos;y&apos;-aksen ad gangen</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Højreklik for at sætte boreskabelonens punkter</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Kollision registreret</translation>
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
        <translation>Klippede overkæbetænder</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Klippede underkæbetænder</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Tandsegmentering...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturerer...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Søger efter konturer...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Konturen er allerede oprettet</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Sæt mindst 4 punkter</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Opretter tandkontur...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Opretter boreskabelon...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Boreskabelon</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Skærer huller i objekt...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Skærer objekter...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punkt til punkt</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segmentareal</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referencepunkt</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punkt til plan</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plan til plan</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Styrelinje</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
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
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachment ændret</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Ændring af attachment kan påvirke en eksisterende alignerbehandling</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up ændret</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Set-up&apos;et er blevet ændret. Hvis ændringerne anvendes, fjernes eksisterende alignerdata. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Vis ikke denne advarsel igen</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Det maksimale antal attachments er nået for %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n uge</numerusform>
            <numerusform>%n uger</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vælg foto fra modelbilleder</translation>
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
        <translation>Sammenligningsundersøgelse</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Overlejring</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Gem XML som</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Genererer XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Første overkæbe</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Første underkæbe</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Anden overkæbe</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Anden underkæbe</translation>
    </message>
</context>
</TS>

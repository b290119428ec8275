<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukladania</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Chyba pri ukladaní súboru PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Čiastočný index</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Očakávaný čiastočný index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Čiastočná odchýlka</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Index hornej čeľuste</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Očakávaný index hornej čeľuste</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchýlka hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Index dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Očakávaný index dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchýlka dolnej čeľuste</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Celkový index</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Očakávaný celkový index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Celková odchýlka</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Nameraný index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Očakávaný index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Horná – namerané</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Horná – očakávané</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Horná – odchýlka</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dolná – namerané</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dolná – očakávané</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Dolná – odchýlka</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Pomer Anterio</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Horná čeľusť – priestor PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Horná čeľusť – priestor I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Horná čeľusť – priestor CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Horná čeľusť – priestor spolu</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Horná čeľusť – šírka zubov PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Horná čeľusť – šírka zubov I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Horná čeľusť – šírka zubov CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Horná čeľusť – šírka zubov spolu</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Horná čeľusť – leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Horná čeľusť – leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Horná čeľusť – leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Horná čeľusť – leeway spolu</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Dostavba / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Dolná čeľusť – priestor PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Dolná čeľusť – priestor I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Dolná čeľusť – priestor CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Dolná čeľusť – priestor spolu</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Dolná čeľusť – šírka zubov PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Dolná čeľusť – šírka zubov I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Dolná čeľusť – šírka zubov CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Dolná čeľusť – šírka zubov spolu</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Dolná čeľusť – leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Dolná čeľusť – leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Dolná čeľusť – leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Dolná čeľusť – leeway spolu</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Horná čeľusť S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Horná čeľusť S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Horná čeľusť S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Horná čeľusť SÚČET 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Horná čeľusť S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Horná čeľusť S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Horná čeľusť S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Horná čeľusť SÚČET 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Horná čeľusť – diskrepancia</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Dolná čeľusť S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Dolná čeľusť S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Dolná čeľusť S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Dolná čeľusť SÚČET 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Dolná čeľusť S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Dolná čeľusť S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Dolná čeľusť S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Dolná čeľusť SÚČET 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Dolná čeľusť – diskrepancia</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Súčet horných rezákov</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Horná čeľusť vpredu – namerané</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Horná čeľusť vpredu – očakávané</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Horná čeľusť vpredu – odchýlka</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Horná čeľusť vzadu – namerané</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Horná čeľusť vzadu – očakávané</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Horná čeľusť vzadu – odchýlka</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Dolná čeľusť vpredu – namerané</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Dolná čeľusť vpredu – očakávané</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Dolná čeľusť vpredu – odchýlka</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Dolná čeľusť vzadu – namerané</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Dolná čeľusť vzadu – očakávané</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Dolná čeľusť vzadu – odchýlka</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Súčet dolných rezákov</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Horná čeľusť vpravo – namerané</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Horná čeľusť vpravo – očakávané</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Horná čeľusť vpravo – odchýlka</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Horná čeľusť vľavo – namerané</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Horná čeľusť vľavo – očakávané</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Horná čeľusť vľavo – odchýlka</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Dolná čeľusť vpravo – namerané</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Dolná čeľusť vpravo – očakávané</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Dolná čeľusť vpravo – odchýlka</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Dolná čeľusť vľavo – namerané</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Dolná čeľusť vľavo – očakávané</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Dolná čeľusť vľavo – odchýlka</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Horná čeľusť – namerané</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Horná čeľusť – očakávané</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Dolná čeľusť – namerané</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Dolná čeľusť – očakávané</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDEX PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Súčet</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Uložiť analýzu PDF ako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dátum: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Pacient: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Nastavte_v_nastaveniach</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagitálna</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Koronálna</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axiálna</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Súbor kefalometrie nemožno otvoriť</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadajte celé meno pacienta</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nemožno dokončiť. Neboli zadané všetky body</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Uložiť výsledok</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Súbor s výsledkom %1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Súbor modelu</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Otvoriť súbor s výsledkom</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Chcete otvoriť súbor s výsledkom?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Chirurgická správa kefalometrie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>uhly</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Vybrať poznámku</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať snímku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>nie je súbor DICOM, ktorý možno prečítať</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>neobsahuje žiadny obraz</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>patrí do inej série</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>obraz %1 x %2 pixelov, séria má %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>viacsnímkový súbor %1 sa načíta samostatne</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>rovnaká poloha rezu ako %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>rovnaké číslo inštancie ako %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 súbor z priečinka nebol zahrnutý do objemu:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n súbor z priečinka nebol zahrnutý do objemu:</numerusform>
            <numerusform>%n súbory z priečinka neboli zahrnuté do objemu:</numerusform>
            <numerusform>%n súborov z priečinka nebolo zahrnutých do objemu:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  a %n ďalší</numerusform>
            <numerusform>  a %n ďalšie</numerusform>
            <numerusform>  a %n ďalších</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 súbor neudáva polohu obrazu: rezy sú zoradené podľa čísel inštancií.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n súbor neudáva polohu obrazu: rezy sú zoradené podľa čísel inštancií.</numerusform>
            <numerusform>%n súbory neudávajú polohu obrazu: rezy sú zoradené podľa čísel inštancií.</numerusform>
            <numerusform>%n súborov neudáva polohu obrazu: rezy sú zoradené podľa čísel inštancií.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Všetky súbory udávajú rovnakú polohu obrazu: rezy sú zoradené podľa čísel inštancií.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Rezy nie sú rozmiestnené rovnomerne (vzdialenosť %1 až %2 mm); objem používa %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>certifikát servera nie je dôveryhodný</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>certifikát servera je pre iný názov hostiteľa</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>platnosť certifikátu servera vypršala</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>server odmietol spojenie</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>server neodpovedal včas</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>server neponúka šifrované spojenie</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>odpoveď servera nie je odpoveďou FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Sieťovú knižnicu libcurl nemožno načítať: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložka</translation>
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
        <translation>Hľadanie by vyžadovalo %1 výpočtových krokov, viac ako %2. Zvoľte menej krokov alebo menej osí.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Hľadanie najlepšej oklúzie...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kontrola kolízií
medzi zubami</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Výpočet krokov set-upu...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Kontrola bezpečnostných zón...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Vybraný abutment nemožno zarovnať: uhol horného segmentu by bol príliš veľký</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zub: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantóm)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generovanie XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Výpočet oklúzie...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Výpočet kolízií...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Odstránenie objektu</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Rez nemohol uzavrieť reznú plochu každého modelu: niektoré časti zostali otvorené.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolízií medzi zubami</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Rozdeľovanie objektu...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Medziľahlá</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdialeností set-upu</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientácia</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zozadu</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Pravý kondyl</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Ľavý kondyl</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incizálny bod</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Naozaj chcete odstrániť %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Vytváranie obrysu...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentácia zubov...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Pridávanie kužeľov...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Vzdialenosť medzi bodmi %1 a %2 je
    %3 mm v prvej porovnávanej štúdii
    %4 mm v druhej porovnávanej štúdii

Skontrolujte, či sú body zadané správne</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Vzdialenosť medzi bodmi %1 a %2 je
    %3 mm v modeli Mivo
    %4 mm v objemových dátach (súbory DICOM)

Skontrolujte, či sú body zadané správne</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Podozrivé body</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>počet bodov zadaných okolo zuba %1: %2; zadajte aspoň 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>obrys zuba %1 je prázdny; zadajte zub znova</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>obrys zuba %1 neprechádza bodmi zadanými okolo neho; presuňte ich na ďasno okolo korunky</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>obrys zuba %1 neobklopuje body zadané okolo neho</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>obrys zuba %1 obopína aj zub %2; zadajte body zuba %1 medzi oboma zubami</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>vnútri obrysu zuba %1 nie je žiadna korunka; zadajte body okolo bázy korunky</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>rez zuba %1 sa okolo jeho korunky neuzatvára; skontrolujte jeho obrys</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>hornej čeľuste</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>dolnej čeľuste</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>obrys zuba %1 vedie pozdĺž okraja skenu; zadajte ho na ďasne vnútri skenu</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>čeľusť sa nepodarilo rozrezať pozdĺž obrysu zuba %1; skontrolujte, či vedie okolo bázy korunky</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Steny „%1“ majú na hranách (%2) protichodnú orientáciu, ktorú nemožno zjednotiť (jednostranná plocha). Rezy, vypĺňanie otvorov a booleovské operácie tam môžu zlyhať.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>ďasno zostávajúce tam, kde sa otvor %1 stretáva s otvorom suseda, pretína samo seba; zadajte body %1 medzi zubami o niečo ďalej od bodov suseda</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>sken %1 pretína sám seba pri %2 a s ním aj ďasno zostávajúce po reze; zuby sú vyrezané</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovať</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>zub: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Otvory sa nepodarilo vyplniť.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Na vyplnenie otvorov tohto modelu nie je dostatok pamäte.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Otvor je príliš veľký na vyplnenie. Sú jednotky modelu milimetre?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n hrana by zostala otvorená</numerusform>
            <numerusform>%n hrany by zostali otvorené</numerusform>
            <numerusform>%n hrán by zostalo otvorených</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n hrana by bola zdieľaná viac ako dvoma stenami</numerusform>
            <numerusform>%n hrany by boli zdieľané viac ako dvoma stenami</numerusform>
            <numerusform>%n hrán by bolo zdieľaných viac ako dvoma stenami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>povrch by pretínal sám seba v %n stene</numerusform>
            <numerusform>povrch by pretínal sám seba v %n stenách</numerusform>
            <numerusform>povrch by pretínal sám seba v %n stenách</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Diery sa nepodarilo vyplniť: %1. Model zostal bez zmeny.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>každá záplata nad okrajom otvoru by pretínala model</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>otvor s %1 hranami v (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Vyplnené otvory: %1 z %2. Nevyplnené: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Otvory sa nepodarilo vyplniť: %1 Model zostal bez zmeny.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>záplata nad okrajom s %1 hranami by pokryla %2 mm², viac ako dvojnásobok %3 mm², ktoré okraj obopína</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>záplata nad okrajom s %1 hranami by presahovala okraj o %2 mm, pričom okraj meria %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Štúdia nemá zdravotnú kartu.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Štúdia nemá záznam pacienta.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Zdravotná karta nemá názov súboru.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Súbor %1 nemožno vytvoriť: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Zápis PDF pre %1 sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Stranu %1 zdravotnej karty sa nepodarilo začať.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Zdravotnú kartu sa nepodarilo zapísať do %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Zdravotnú kartu sa nepodarilo zapísať do %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovať</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Vytvoriť nový implantát</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upraviť implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovať knižnicu</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportovať knižnicu</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Anamnéza</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Súbor anamnézy nemožno otvoriť</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Súbor anamnézy nemožno uložiť</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Liečebný plán</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Vytváranie 3D objektu</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>3D objekt by mal viac ako %1 trojuholníkov. Skúste nižšiu kvalitu alebo vyšší prah.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Nie je k dispozícii objem, z ktorého by sa dal vytvoriť 3D objekt.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Vrstvy objemu majú rôznu veľkosť.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatok pamäte. Skúste nižšiu kvalitu.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Vytváranie 3D objektu bolo zrušené.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Žiadna časť objemu neleží nad prahom.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Pri prahu %1 by povrchom bola hranica samotného objemu, nie štruktúra v ňom. Zvoľte vyšší prah.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Súbor je príliš veľký na súbor makra: %1 bajtov (najviac %2 bajtov).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nemožno otvoriť %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Nie je to súbor makra</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nemožno zapísať %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>verzia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Chyba načítania</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Chyba pri prideľovaní pamäte</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Načítavanie súboru modelu</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Chyba pri načítavaní súboru modelu</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovať súbory DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Súbory DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Vybraný súbor nie je platný súbor DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Pacient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Chcete importovať všetky súbory z priečinka?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Nájdené súbory DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Načítavanie súborov DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Chyba pri načítavaní súborov DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Upozornenie pri načítavaní</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>Poškodené súbory (%1) boli nahradené.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Zlučovanie horných zubov</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Zlučovanie dolných zubov</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Zdravotná karta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Priblíženie</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignéry</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulátor</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otvoriť súbor artikulátora</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Súbory artikulátora (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Načítavanie súboru artikulátora</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Chyba pri načítavaní súboru artikulátora</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Hornú čeľusť nemožno zlúčiť: booleovská operácia zlyhala na %1. Nič nebolo pridané.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Dolnú čeľusť nemožno zlúčiť: booleovská operácia zlyhala na %1. Nič nebolo pridané.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otvoriť súbor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Súbory modelov (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nenašli sa žiadne objekty</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadradený zub</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Šablóna</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Pohľad na implantát</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Vybrať súbor kefalometrie</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Súbory kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Kefalometria s týmto názvom už existuje. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovať snímku</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Súbor kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Odstrániť?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Chcete odstrániť túto kefalometriu? Túto akciu nemožno vrátiť späť!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Načítať súbor štúdie</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Súbory štúdií (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Načítavanie súboru štúdie</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Chyba pri načítavaní súboru štúdie</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Do tohto prípadu nemožno pridať ďalšie modely</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Načítať súbor modelu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba pamäte</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Príprava modelov semi-pro...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatická segmentácia nie je možná.
Skúste obrysy zubov vymedziť ručne.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentácia zubov je dokončená!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Dávková segmentácia zubov</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Tieto súbory boli preskočené, ich výstupný súbor už existuje:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Vytvoriť kontajner disku</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Vyberte priečinok kontajnera CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Súbory ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Ukladanie štúdie</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukladania</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Chyba pri ukladaní súboru štúdie</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Vytváranie súboru ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Chyba pri vytváraní súboru ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nový model</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Model bol zmenený.
Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložiť súbor modelu ako</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Súbor modelu (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Chyba pri ukladaní súboru modelu</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Súbory modelov (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Ukladanie súboru modelu</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Ukladanie štúdie</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Tento súbor sa uloží vo vašom počítači. Na serveri Kambrio sa nezmení.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Správa o vŕtacej šablóne</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Správa o chirurgickej šablóne</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Celkový prehľad prípadu</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Meno pacienta: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Číslo karty: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikálne (y) zmeny voči frankfurtskej horizontále</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(kladné hodnoty smerom kraniálne)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagitálne (z) zmeny voči frontálnej rovine</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(kladné hodnoty smerom dopredu)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverzálne (x) zmeny voči strednej sagitálnej rovine</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(kladné hodnoty smerom doľava)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikálne (y) vzdialenosti voči frankfurtskej horizontále</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagitálne (z) vzdialenosti voči frontálnej rovine</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverzálne (x) vzdialenosti voči strednej sagitálnej rovine</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Vŕtacia šablóna</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Vlastnosti implantátu</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Zobrazí alebo skryje panel vlastností implantátu</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importovať súbor STL hornej čeľuste</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importovať súbor STL dolnej čeľuste</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importovať súbor STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importovať RTG súbor</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Súbory STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importovanie súboru STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Chyba pri importe súboru STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnéza</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Pošta laboratóriu</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Model bol nahraný, ale e-mail, ktorý o tom informuje laboratórium, nebol odoslaný: %1

Odoslať e-mail znova?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>nastavenia pošty laboratória sú neúplné</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Názov súboru nahrávaného modelu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export súboru STL na nahranie...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahratie súboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt bol exportovaný. Nevypínajte počítač, kým sa nezobrazí ďalšia správa.
Skontrolujte si, prosím, e-mailovú schránku v priebehu nasledujúcej hodiny</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Nahrávanie súboru štúdie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model bol úspešne nahraný.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Zadajte ID KLIENTA, ktorému chcete tento model nahrať: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Nahrávanie súboru štúdie</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generovať XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Návod na použitie</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Obnoviť rozloženie programu</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importovať kefalometriu</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Odstrániť kefalometriu</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Osobné údaje</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nový súbor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zavrieť súbor modelu</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otvoriť štúdiu</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otvoriť štúdiu na porovnanie</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exportovať viditeľné objekty samostatne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Zobraziť objem</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Zobraziť obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Zobraziť roviny</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Zobraziť objem vo vysokej kvalite</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Zobraziť MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Zobraziť 3D objekty</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Zobraziť oklúziu</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovať oklúziu</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Zobraziť kolízie</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Zobraziť oklúzne kontakty</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Pohľad DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramatický pohľad</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Šesť pohľadov</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vlastné pohľady</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Pohľad superpozície</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden pohľad</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Štyri pohľady</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dva pohľady</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Pohľad na oklúziu</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Otáčať objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Posúvať objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Meniť mierku objektu</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Posunúť stred otáčania</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vybrať bod</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohľad spredu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Pohľad zozadu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohľad zľava</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohľad sprava</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohľad zhora</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohľad zdola</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnoviť pohľad</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Zobraziť/skryť všetky karty</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Zobraziť predvolené karty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Vymeniť DICOM vpravo a vľavo</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Vymeniť DICOM hore a dole</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Vymeniť DICOM vpredu a vzadu</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Vytvoriť 3D objekt z objemu</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Béžový</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Sivý</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mesiac</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otvoriť súbor modelu na porovnanie</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Načítať attachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Zlúčiť horné objekty</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Zlúčiť dolné objekty</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Zlúčiť horné objekty z pohľadu</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Zlúčiť dolné objekty z pohľadu</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Uložiť súbor modelu</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobraziť mriežku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skryť podstavce</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Skryť ľavú stranu</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Skryť pravú stranu</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektívny pohľad</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo pohľad</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobraziť hornú čeľusť</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobraziť dolnú čeľusť</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Zobraziť obe čeľuste</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Rez aktuálnou rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverzný rez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnoviť rez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Meranie bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Meranie úseku</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Meranie od referenčného bodu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Incizálny schod</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Vertikálny prekus</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Premietnuť na rovinu</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Tlačiť merania</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Posunúť aktuálnu rovinu dopredu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Posunúť aktuálnu rovinu dopredu (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Posunúť aktuálnu rovinu dozadu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Posunúť aktuálnu rovinu dozadu (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavenia aplikácie</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Tlačiť pohľad</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Tlačiť pohľad (biele pozadie)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Tlačiť model spredu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Tlačiť model zľava 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Tlačiť model sprava 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Tlačiť model zhora 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Tlačiť model zdola 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Tlačiť oklúziu</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informácie o modeli</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zamknúť štúdiu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>História verzií</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden pohľad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky pohľady</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otvoriť ďalší model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovať modely</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Nahrať model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovať modely</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Zrušiť superpozíciu</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Poloautomatický set-up</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Načítať kocku</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Načítať guľu</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Načítať ovál</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Načítať lichobežník</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D objekt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Oblúky</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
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
        <translation>Mriežka</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohľady</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tlač</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Panely</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Motívy</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Veľkosti attachmentov</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analýza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Nas&amp;tavenia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D objekty</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientácia</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentácia zubov</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáza</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Index PAR, pravý horný úsek:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Index PAR, predný horný úsek:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Index PAR, ľavý horný úsek:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Index PAR, pravý dolný úsek:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Index PAR, predný dolný úsek:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Index PAR, ľavý dolný úsek:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Index PAR, pravá bukálna oklúzia:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Index PAR, incizálny schod:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Index PAR, vertikálny prekus:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Index PAR, stredová čiara:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Index PAR, ľavá bukálna oklúzia:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Súbor %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Zub 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Zub 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Zub 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Zub 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Zub 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Zub 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Zub 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Zub 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Zub 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Zub 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Zub 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Zub 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Zub 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Zub 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Zub 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Zub 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Zub 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Zub 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Zub 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Zub 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Zub 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Zub 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Zub 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Zub 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Zub 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Zub 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Zub 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Zub 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Zub 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Zub 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Zub 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Zub 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Meziodistálne šírky zubov:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Meziodistálne výšky zubov:</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Úsek 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Úsek 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Úsek 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Úsek 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Úsek 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Úsek 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Úsek 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Úsek 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Úsek 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Úsek 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Úsek 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Úsek 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Úsek 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Úsek 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Úsek 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Úsek 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Úsek S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Úsek S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Úsek S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Úsek S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Úsek S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Úsek S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Úsek S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Úsek S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Úsek S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Úsek S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Meranie 16 AŽ 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Meranie 14 AŽ 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Meranie 36 AŽ 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Meranie 34 AŽ 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Meranie Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Prvý panel nástrojov</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Druhý panel nástrojov</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Tretí panel nástrojov</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Tento dokument vychádza z prípadu pacienta vytvoreného v programe %1 a z informácií zadaných používateľom tohto programu. Používateľ programu %1 nesie výhradnú zodpovednosť za prípad pacienta a za správnosť, úplnosť a primeranosť všetkých zadaných informácií. Tento dokument nepredstavuje radu spoločnosti %1 ani jej pridružených spoločností a partnerov v žiadnom konkrétnom ani všeobecnom prípade a nenahrádza diagnózu náležite kvalifikovaného zubného špecialistu. %1 a jej pridružené spoločnosti &amp; partneri preto výslovne vylučujú akúkoľvek zodpovednosť za priame, následné, náhodné, nepriame, sankčné či iné škody vyplývajúce z tohto dokumentu alebo s ním súvisiace, ako aj za akékoľvek chyby či neúplnosť informácií zadaných do programu %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Meno klienta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Dátum vytvorenia</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Referencia klienta</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>tvorcovia</translation>
    </message>
    <message>
        <source>view</source>
        <translation>pohľad</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Oklúzia modelu</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Merania modelu</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Nahradenie objektu</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Vybrať objekt</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import zlyhal</translation>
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
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Mesto:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Krajina:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniky:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operátor:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentár:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Dátum skenu:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>PRÍPAD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Uložiť PDF ako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Chyba pri ukladaní súboru PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Výpočet strippingu</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Objednávka bola úspešne zadaná.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Chyba vytvárania 3D objektu</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rozsah objemu </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatok pamäte. Skúste nižšiu kvalitu.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Vybraný súbor obrázka nemožno otvoriť</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Otvoriť dialóg správy</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>Úč&amp;et</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Obnoviť typy objektov mäkkého tkaniva</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportovať attachmenty</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Načítať attachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Nahradiť objekt</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Načítať guľu</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generovať PDF so šiestimi pohľadmi</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importovať kefalometriu</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Odstrániť kefalometriu</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Vymeniť DICOM hore a dole</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Vymeniť DICOM vpredu a vzadu</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Zobraziť MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detegovať kolízie</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Pre %1 bol dosiahnutý maximálny počet attachmentov</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOKOL VŔTANIA</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Priemer implantátu</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Výška implantátu</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Priemer nástroja</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Výška po doraz</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Celkový Boltonov index: %1 %, očakávaný: %2 %, odchýlka: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Čiastočný Boltonov index: %1 %, očakávaný: %2 %, odchýlka: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström horná čeľusť S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, diskrepancia: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström dolná čeľusť S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, diskrepancia: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, očakávané: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn horná čeľusť namerané %1 mm, očakávané: %2 mm, odchýlka: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn dolná čeľusť namerané %1 mm, očakávané: %2 mm, odchýlka: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus horná čeľusť očakávané: %1 mm, dolná čeľusť očakávané: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus horná čeľusť odchýlka: %1 mm, dolná čeľusť odchýlka: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich horná čeľusť očakávané: %1 mm, ľavá strana namerané: %2 mm, ľavá strana odchýlka: %3 mm, pravá strana namerané: %4 mm, pravá strana odchýlka: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich dolná čeľusť očakávané: %1 mm, ľavá strana namerané: %2 mm, ľavá strana odchýlka: %3 mm, pravá strana namerané: %4 mm, pravá strana odchýlka: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont súčet horných rezákov: %1 mm, očakávaná predná šírka: %2 mm, očakávaná zadná šírka: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont horná čeľusť odchýlka prednej šírky: %1 mm, odchýlka zadnej šírky: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont dolná čeľusť odchýlka prednej šírky: %1 mm, odchýlka zadnej šírky: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Predný pomer (Anterio): %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Index PAR, súčet:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Súbory modelov (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Súbory sietí (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Súbory OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Súbory PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Súbory VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Súbory obrázkov (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zlúčenie</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Z hornej čeľuste nie je nič zobrazené: zobrazte jej model, zuby alebo attachmenty, aby ste ich mohli zlúčiť.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Z dolnej čeľuste nie je nič zobrazené: zobrazte jej model, zuby alebo attachmenty, aby ste ich mohli zlúčiť.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Nie je žiadny viditeľný objekt na export.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Modely sady modelov %1 boli nahradené. Pohľady zobrazujú sadu modelov %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Najprv otvorte štúdiu s modelmi.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Prah povrchu (%1 až %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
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
        <translation>Objednané</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Zrealizované</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivované</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Čaká na kontrolu</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Prebieha kontrola</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Čaká na vaše overenie</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Používateľský účet</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlasovacie meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server nie je dostupný</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamätať si ma</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server je dostupný</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Prihlásenie bolo úspešné!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Teraz ste prihlásený.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásiť</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID objednávky</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Číslo pacienta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Vytvorené</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D modely</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Stav modelu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Posledná zmena</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignéry</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Chyba výberu</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vyberte model na stiahnutie</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Uložiť model ako</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Súbory QEL</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Sťahovanie modelu</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Chyba sťahovania</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model nebol správne stiahnutý.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Modely alignérov</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Model len na čítanie</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Tento model sa stiahne v režime len na čítanie.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Tento názov súboru nemožno použiť.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vyberte model na prijatie</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Už prijaté objednávky nemožno prijať znova. Ak chcete začať novú objednávku, nahrajte tento model znova, alebo kontaktujte Kambrio kvôli vybaveniu tejto objednávky</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Objednávka</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Prijatím tohto modelu sa v Kambrio začne objednávka alignérov. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Naozaj chcete prijať?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; lokálny súbor nebol zmenený.</translation>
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
        <translation>Jas</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Predchádzajúci krok</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Ďalší krok</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Horná</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolná</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Upraviť kroky čeľustí</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Zvoľte riadky, v ktorých sa každá čeľusť posúva</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Upraviť kroky zuba</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Zvoľte riadky, v ktorých sa vybraný zub posúva</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Vypočítať vzdialenosti</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Uložiť PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Uložiť kroky alignérov ako diagram PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Výpočet vzdialeností alignérov</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Uložiť súbor PDF ako</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Názov a dátum</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Názov prípadu:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie je načítaná žiadna geometria</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Žiadne alignéry</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žiadne zuby</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Žiadny set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Výpočet kroku %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Výpočet horného kroku %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Výpočet dolného kroku %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Výpočet strippingu pre 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Vytvoriť správu</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Úsek %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Šírka %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu dolné</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu horné</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Úsek (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Výška %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Nameraný index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Očakávaný index</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Horné rezáky – namerané</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Horné rezáky – očakávané</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Horné rezáky – odchýlka</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Dolné rezáky – namerané</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Dolné rezáky – očakávané</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Dolné rezáky – odchýlka</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Čiastočný index</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Očakávaný čiastočný index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Čiastočná odchýlka</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Súčet šiestich horných</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Šesť dolných – očakávané</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Šesť dolných – nadbytok</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Súčet šiestich dolných</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Šesť horných – očakávané</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Šesť horných – nadbytok</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Celkový index</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Očakávaný celkový index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Celková odchýlka</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Súčet dvanástich horných</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Dvanásť dolných – očakávané</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Dvanásť dolných – nadbytok</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Súčet dvanástich dolných</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Dvanásť horných – očakávané</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Dvanásť horných – nadbytok</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Predný pomer</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Horná čeľusť – priestor PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Horná čeľusť – priestor I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Horná čeľusť – priestor CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Horná čeľusť – priestor spolu</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Horná čeľusť – leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Horná čeľusť – leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Horná čeľusť – leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Horná čeľusť – leeway spolu</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Horná čeľusť – dostavba / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Dolná čeľusť – priestor PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Dolná čeľusť – priestor I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Dolná čeľusť – priestor CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Dolná čeľusť – priestor spolu</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Dolná čeľusť – leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Dolná čeľusť – leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Dolná čeľusť – leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Dolná čeľusť – leeway spolu</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Dolná čeľusť – dostavba / stripping</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Horná čeľusť – šírka zubov PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Horná čeľusť – šírka zubov I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Horná čeľusť – šírka zubov CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Horná čeľusť – šírka zubov spolu</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Dolná čeľusť – šírka zubov PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Dolná čeľusť – šírka zubov I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Dolná čeľusť – šírka zubov CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Dolná čeľusť – šírka zubov spolu</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Súčet horných rezákov (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Horná čeľusť vpredu – namerané</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Očakávaná predná šírka</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Horná čeľusť vpredu – odchýlka</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Horná čeľusť vzadu – namerané</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Očakávaná zadná šírka</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Horná čeľusť vzadu – odchýlka</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Dolná čeľusť vpredu – namerané</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Dolná čeľusť vpredu – odchýlka</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Dolná čeľusť vzadu – namerané</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Dolná čeľusť vzadu – odchýlka</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Horná čeľusť vpravo – namerané</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Horná čeľusť vpravo – odchýlka</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Horná čeľusť vľavo – namerané</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Horná čeľusť vľavo – odchýlka</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Horné očakávané (vpravo)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Horné očakávané (vľavo)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Dolná čeľusť vpravo – namerané</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Dolná čeľusť vpravo – odchýlka</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Dolná čeľusť vľavo – namerané</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Dolná čeľusť vľavo – odchýlka</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Dolné očakávané (vpravo)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Dolné očakávané (vľavo)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Súčet dolných rezákov</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Horná čeľusť – očakávané</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchýlka hornej čeľuste</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Horná čeľusť – namerané</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Dolná čeľusť – očakávané</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchýlka dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Dolná čeľusť – namerané</translation>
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
        <translation>Uhol 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Uhol 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Rozdiel 36/46 BC k 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Os z mriežky</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nová os</translation>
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
        <translation>Priestorovo</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Pozdĺž mriežky</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Pravý horný úsek</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Predný horný úsek</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Ľavý horný úsek</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Pravý dolný úsek</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Predný dolný úsek</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Ľavý dolný úsek</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Pravá bukálna oklúzia</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Incizálny schod</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Vertikálny prekus</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Stredová čiara</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Ľavá bukálna oklúzia</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Spolu</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš malý&lt;/b&gt; vzhľadom na celkovú šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na celkovú šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš malý&lt;/b&gt; vzhľadom na celkovú šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na celkovú šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš malý&lt;/b&gt; vzhľadom na šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš malý&lt;/b&gt; vzhľadom na šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Čiastočná analýza:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Celková analýza:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Ak chcete začať analýzu, vyberte zub na karte analýzy.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Súčet</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Úsek (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Úsek (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Úsek (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Úsek (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Úsek (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Úsek (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Úsek (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Úsek (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Úsek (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Úsek (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Úsek (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Úsek (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Úsek (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Úsek (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Úsek (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Úsek (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Úsek (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Úsek (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Úsek (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Úsek (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Úsek (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Úsek (33-34)</translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation>%1 súčet S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 súčet S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 diskrepancia</translation>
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
        <translation>Výsledok analýzy</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Poloautomatická</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ručná</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatická segmentácia pri tomto modeli nie je možná.
Skúste obrysy zubov vymedziť ručne.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Zvoľte režim segmentácie.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Zuby sú orezané.
 Prejdite na „Segmentácia zubov“ a pridajte kužele.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentácia zubov je dokončená!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Merania zámkov</translation>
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
        <translation>Farba pozadia</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Farba mriežky</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Oblúk hornej čeľuste</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Merania oblúka hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Oblúk dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Merania oblúka dolnej čeľuste</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktívne meranie</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Os symetrie</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symetria hornej čeľuste vľavo</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symetria hornej čeľuste vpravo</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symetria dolnej čeľuste vľavo</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symetria dolnej čeľuste vpravo</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktívna horizontálna rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktívna sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktívna frontálna rovina</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Body obrysu zuba</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Nedokončené obrysy zubov</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Obrysy zubov</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Os zuba</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>3D oblúk hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>3D oblúk dolnej čeľuste</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Body 3D oblúka 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Body 3D oblúka 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Žltý oblúk zámkov</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Modrý oblúk zámkov</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Červený oblúk zámkov</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Bod tlaku</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Ostatné prvky</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Základný model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingíva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Zrušiť </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Obnoviť predvolené </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Oddeľovač desatinných miest</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Podľa operačného systému</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Bodka</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximálna veľkosť pridávaných snímok (v pixeloch)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Neorezávať snímky</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nepoužiť na RTG</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formát označenia zuba:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Vzdialenosť očí v stereo režime (v mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximálna hodnota červenej v stereo režime</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximálna hodnota azúrovej v stereo režime</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Počiatočné otočenie sagitálnych pohľadov (v stupňoch)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Krok posunu v režime polohovania</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Povoliť spustenie len jednej kópie aplikácie</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Zobraziť pravítko</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Zobraziť súradnicový systém</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exportovať merania a analýzy do súboru XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Vždy exportovať štatistiku oklúzie do súboru XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Zobraziť roviny na konci meraní</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Vytvoriť úseky indexu PAR z meraní zubov</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Zobraziť lesklé modely</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Zobraziť tipy</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Nastaviť vlastný widget pri spustení</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Povoliť režim vlastného widgetu</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Povoliť režim kariet</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Pri spustení zobraziť informácie o novej verzii</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Výška rezákov</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Jeden krok otočenia (v stupňoch)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Jeden krok posunu (v mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Násobiteľ pohybu mäkkých tkanív</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Veľkosť meracej roviny</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Priehľadnosť meracej roviny</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Veľkosť meracieho bodu</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Zobraziť len obrys implantátu</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Posúvať a otáčať implantáty v 3D pohľade</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Zobraziť dialóg s informáciami o importe DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Veľkosť roviny</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farby</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Vždy otvárať modely z nasledujúcej cesty</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Vybrať  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Použiť adresu aktualizácií</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Cesty</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Mriežka roviny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Mriežka roviny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Mriežka roviny ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Zobraziť mriežku pri spustení</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mriežka</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Prvý doplnkový štítok snímky</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Druhý doplnkový štítok snímky</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Tretí doplnkový štítok snímky</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Štvrtý doplnkový štítok snímky</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Piaty doplnkový štítok snímky</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Použiť tento štítok</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Vybrať ikonu</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Hostiteľ FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Port FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Používateľ FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Heslo FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Povoliť nešifrované FTP, keď server neponúka TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Upozornenie: bez TLS sa heslo FTP, mená pacientov a štúdie prenášajú nešifrovane a dajú sa cestou prečítať.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Spravovať priečinky FTP laboratória</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Hostiteľ služby laboratória</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Hostiteľ SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Používateľ SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Heslo SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Schránka objednávok</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Hostiteľ aktualizácií</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Schránka spätnej väzby</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Hostiteľ SMTP spätnej väzby</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Heslo SMTP spätnej väzby</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Len systémové certifikáty</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prehľadávať...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Certifikačná autorita laboratória</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certifikáty (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Z tohto súboru nemožno prečítať žiadny certifikát; nebude považovaný za dôveryhodný.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>Okrem systémových je dôveryhodný %n certifikát.</numerusform>
            <numerusform>Okrem systémových sú dôveryhodné %n certifikáty.</numerusform>
            <numerusform>Okrem systémových je dôveryhodných %n certifikátov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratórium</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Kosť </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Oblúky hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Oblúky dolnej čeľuste</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Vyberte ikonu pre štítok</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Bezpečnostná zóna je nastavená pod bezpečnú hodnotu (%1 mm). Neodporúčame ju používať. Chcete napriek tomu pokračovať?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Nastavenia sa prejavia po reštarte aplikácie</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Hodnoty zubov</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Tvary oblúka</translation>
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
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Súbory obrázkov (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobraziť zámky</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Zobraziť oblúky</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Vypočítať začiatok a koniec oblúkov</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Tvar oblúka</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Začiatok orezania</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Koniec orezania</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Mierka X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Mierka Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Otočenie X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Otočenie Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Otočenie Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Poloha X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Poloha Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Poloha Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Posun stredového bodu</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Zobraziť Boltona</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nič</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Dĺžka oblúka</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Šírky zubov</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Šírka 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Šírka 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NEDEFINOVANÉ)</translation>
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
        <translation>Oblúky už začínajú a končia v najkrajnejších kontaktných bodoch zubov (alebo žiadny zub nemá oba kontaktné body): nič nebolo zmenené.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animácia virtuálneho artikulátora</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrúzia</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Otáčanie okolo kondylov</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Otáčanie okolo pravého kondylu</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Otáčanie okolo ľavého kondylu</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Vyšetrenie artikulátora</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Slučka</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Vypočítať oklúziu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimálna hodnota</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximálna hodnota</translation>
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
        <translation>stupne</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Úprava attachmentu</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Výber attachmentu</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Zapustený</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iný</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Vybrať typ</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Vybrať tvar</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Vybrať veľkosť</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Bukálna</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Linguálna</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Povoliť voľný pohyb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Merania zámkov</translation>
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
        <translation>Poloha zámku</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Krok posunu:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Krok otočenia:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahor</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doľava</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nadol</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Otočiť v smere hodín</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Otočiť proti smeru hodín</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Sada zámkov</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Vybrať sadu zámkov</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Odstrániť zámky</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Kopírovať polohy z...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otáčať model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Zámok</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Knižnica:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Zámok:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Použiť zámok</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Vzdialenosť od hrany:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulácia:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Vzdialenosť od predchádzajúceho:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Zapnúť spresnenie</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Poloha rezu:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Vzdialenosť od hrany:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dnu</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doľava</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Merania zámkov</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Prijať a oblúky</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Prijať všetko</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Prijať horné zámky</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Prijať dolné zámky</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Zámky na oblúkoch</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Umiestniť na oblúk, skontrolovať kolízie</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Umiestniť na oblúk, obnoviť polohy</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Zoznam použitých zámkov</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Katalógový zoznam</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Odoslať model na server!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generovať XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušiť prijatie</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Vypnúť spresnenie</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Zrušiť prijatie horných zámkov</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Zrušiť prijatie dolných zámkov</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (vpravo)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (vľavo)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Knižnice zámkov nie sú nainštalované. Z tohto dôvodu nebude IPA fungovať.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Zuby nemajú merania. Z tohto dôvodu nebude IPA fungovať.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Vybrať sadu zámkov pre:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Nahradiť zámok na:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Poloha zámku: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Uložiť XML zámkov ako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Súbor %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Zámky nemožno umiestniť na dolný oblúk, pretože tento oblúk nemá oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Zámky nemožno umiestniť na horný oblúk, pretože tento oblúk nemá oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Zámky nemožno umiestniť na oblúky, pretože tieto oblúky nemajú oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Zámky nemožno umiestniť na oblúk</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolízií medzi zubami</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Kopírovať polohy</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopírovať z:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Zámok použitý v tomto prípade:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> st.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Výsledky kefalometrie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Očakávaná</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchýlka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóza</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Výsledky do súboru</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Obnoviť všetky body</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Zobraziť názvy bodov</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Zobraziť pomocný obrázok</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Kresliť mäkké tkanivá</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Vymazať mäkké tkanivá</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Pomocná čiara</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Veľkosť bodu</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Veľkosť popisu</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Obnoviť úpravy</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Pomocné čiary</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Posunúť pozdĺž pomocnej čiary</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Obkreslenie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuálne</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Na porovnanie</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Čiary</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Mäkké tkanivá</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnať</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Porovnať hodnoty</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Chirurgická správa</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porovnanie</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Aktuálne</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Vyberte prvý kalibračný bod</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Vyberte druhý kalibračný bod</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Zmeniť názov čiary</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Vytváranie kefalometrie</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Upraviť kefalometriu</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať snímku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Kefalometriu nemožno vykonať bez nastavenej kefalometrickej snímky.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Chcete snímku kalibrovať? Bez kalibrácie nebudú lineárne výsledky analýzy k dispozícii</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Chcete prepísať existujúcu kefalometriu vykonanú na tejto snímke?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Chyba súboru</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Súbor kefalometrie nemožno načítať</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Kefalometriu nemožno načítať pre neplatný súbor XML</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Smerodajná odchýlka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Chcete pridať snímku výsledkov?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Zadajte názov snímky:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kefalometrická snímka nie je definovaná</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nemožno dokončiť. Neboli zadané všetky body</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Táto sada modelov nemá žiadne snímky. Kefalometrická RTG snímka je v sade modelov %1: vyberte túto sadu, aby ste ju mohli trasovať.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Táto sada modelov nemá žiadne snímky. Snímky sú v sade modelov %1: vyberte túto sadu alebo pridajte RTG snímku k tejto sade na paneli Snímky.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Táto sada modelov nemá žiadne snímky. Najprv pridajte RTG snímku na paneli Snímky.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Vyberte prvý bod</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Vyberte druhý bod</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Vyberte typ funkcie</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Vzdialenosť bod–bod</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Vzdialenosť bod–priamka</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Vzdialenosť priamka–priamka</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Uhol z 3 bodov</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Uhol z 2 priamok</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Vzdialenosť bod–bod v rovine</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Pomer</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Znamienková vzdialenosť bod–bod v rovine s referenčným bodom</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Znamienkový uhol z 3 bodov</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Znamienková vzdialenosť bodu od priamky</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Rozdiel dĺžok úsečiek</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Súčet funkcií</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Názov bodu</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Premietnuť bod na priamku</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Stredový bod</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Priesečník priamok</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Otočiť bod</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Skryť tento bod</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Pridať bod</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Uložiť bod</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Odstrániť vybraný bod</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Názov čiary:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Značka:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Kolmica v prvom bode</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Neukončiť čiaru v prvom bode</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Kolmica v druhom bode</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Neukončiť čiaru v druhom bode</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Rovnobežne s X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Rovnobežne s Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Skryť túto čiaru</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Pridať čiaru</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Uložiť čiaru</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Odstrániť vybranú čiaru</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Názov funkcie</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Vyberte prvý argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Vyberte druhý argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Vyberte tretí argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Vyberte štvrtý argument</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Štandardná hodnota</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Smerodajná odchýlka</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Smer pravého uhla</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Pridať funkciu</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Uložiť funkciu</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Odstrániť vybranú funkciu</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Zobraziť všetky body</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Pridať pomocný obrázok</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Zoznam bodov:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Predchádzajúci bod</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Ďalší bod</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Upraviť názov analýzy</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Upraviť body</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Upraviť čiary</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Upraviť funkcie</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Upraviť pomocné obrázky</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Predvolená pravá</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Predvolená ľavá</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Predvolená ruská</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Súbory obrázkov (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Uložiť XML kefalometrie ako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Vyberte bod</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Vyberte čiaru</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Vyberte funkciu</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Typ funkcie nie je vybraný</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Chyba uloženia funkcie</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Argumenty funkcie nesmú byť rovnaké</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Argumenty funkcie nie sú vybrané</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Chyba pridania funkcie</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Názov funkcie je prázdny</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Značka funkcie je prázdna</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Názov funkcie už existuje</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Značka funkcie už existuje</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Odchýlka funkcie je nesprávne definovaná. Musí to byť číslo rôzne od 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Uložiť funkciu ako novú</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Vyberte bod na premietnutie</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Vyberte čiaru na premietnutie</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Vyberte bod na otočenie</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Vyberte stredový bod</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Vyberte stred otáčania</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Vyberte bod na otočenie</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Vyberte čiaru premietnutia</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Vyberte bod na premietnutie</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Vyberte prvý bod pre stredový bod</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Vyberte druhý bod pre stredový bod</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Vyberte prvú pretínajúcu čiaru</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Vyberte druhú pretínajúcu čiaru</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Čiary nesmú byť rovnaké</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Chyba pridania bodu</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Názov bodu je prázdny</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Značka bodu je prázdna</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Názov bodu už existuje</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Značka bodu už existuje</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Uložiť bod ako nový</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Chyba odstránenia bodu</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Bod je použitý vo funkcii!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Chyba pridania čiary</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vyberte body čiary</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Vybrané body čiary musia byť rôzne</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Názov čiary je prázdny</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Značka čiary je prázdna</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Značka čiary už existuje</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Čiara obsahujúca tieto body už existuje: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Uložiť čiaru ako novú</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Názov čiary už existuje</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Vyberte modely na superpozíciu</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Prvý model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Druhý model</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Účet klienta</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Prípona kódu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Zobrazované meno</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentácia zubov</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachmenty</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zámky</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Skryť gingívu</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Oblúky</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Zámky na oblúkoch</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Len vybraný zub</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Len obrysy</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovať oklúziu</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Druhý bod otáčania</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Obmedzenie pohybu</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Načítať attachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Načítať negatívny attachment</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment z katalógu</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Skryť attachmenty</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Skryť negatívne attachmenty</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Skryť ostatné attachmenty</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Kolízie</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Prienik</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentácia zubov</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Spustite segmentáciu: model sa zanalyzuje a vy zvolíte režim.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Dolná čeľusť: zadajte aspoň štyri body okolo každého dolného zuba, potom stlačte Ďalej.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Horná čeľusť: skontrolujte obrysy; chýbajúce vytvorte alebo zadajte znova.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Dolná čeľusť: skontrolujte obrysy; chýbajúce vytvorte alebo zadajte znova.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Horná čeľusť: nastavte kužeľ každého zuba.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Dolná čeľusť: nastavte kužeľ každého zuba.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Zuby sú vyrezané. Stlačte Ďalej na prípravu set-upu.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Horná čeľusť: vyberte zub a zadajte aspoň štyri body okolo neho; potom ďalší zub. Po dokončení stlačte Ďalej.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Zrušiť segmentáciu</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Vyberte zub vyššie a potom kliknite pravým tlačidlom aspoň na štyri body na ďasne okolo neho. Bod možno presunúť ľavým tlačidlom myši.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Pridať bod</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstrániť bod</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Odstrániť obrys</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ťahanie</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Body obrysu, ktoré na každej strane nasledujú ťahaný bod</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Vytvoriť obrys</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Prijať obrysy</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Nájsť obrysy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Veľkosť kužeľa</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Otočenie kužeľa</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Ak chcete zmeniť os zuba, vyberte zub na karte obrysov.
Potom pridajte kužele.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Ak chcete začať vymedzovať obrysy, vyberte zub na karte obrysov.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Ak chcete zmeniť os zuba, vyberte zub na karte obrysov.
Potom orežte zuby.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Vytvoriť alignéry</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Kroky alignérov z počiatočnej do konečnej polohy</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Vytvoriť podľa polôh</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Kroky alignérov cez každú polohu medzi počiatočnou a konečnou</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Požadované kroky</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Najväčší posun medzi dvoma požadovanými krokmi</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> st.</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Najväčšie otočenie medzi dvoma požadovanými krokmi</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Vypočítať kroky</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Predchádzajúci požadovaný krok</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Ďalší požadovaný krok</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadradený zub</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otvoriť súbor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Súbory modelov (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nenašli sa žiadne objekty</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Zámky nemožno umiestniť na oblúk</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Zámky nemožno umiestniť na dolný oblúk, pretože tento oblúk nemá oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Zámky nemožno umiestniť na horný oblúk, pretože tento oblúk nemá oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Zámky nemožno umiestniť na oblúky, pretože tieto oblúky nemajú oprávnenie</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentácia zubov zlyhala!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Žiadne obrysy</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Definujte aspoň jeden obrys</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Skontrolujte obrysy na: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdialeností set-upu</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Zadajte viac bodov.
Vytvorenie obrysu zlyhalo! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Všetky obrysy sú prijaté!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Všetky obrysy sú pripravené!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Vytvorte aspoň 1 obrys</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Po prijatí existujúcich obrysov nebude možné definovať ďalšie!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Hľadanie obrysov pri tomto modeli nie je možné.
Skúste ručný režim.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Hľadanie obrysov je dokončené!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentácia zubov je dokončená!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Vybrané: ŽIADNY</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Polohy</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Krok vybraného zuba</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Pridať polohu</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Nová poloha zo zubov v ich súčasnom postavení</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up z oblúka</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up zo zámkov</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up z 3D oblúka</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Vzdialenosti zubov</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vybrané</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Čeľuste</translation>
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
        <translation>Otočenie [st.]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Kroky alignérov</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Max. posun [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Max. otočenie [st.]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obe</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Len horná čeľusť</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Len dolná čeľusť</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Zobraziť krivky</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Krivky v globálnom rozsahu</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Simulovať mäkké tkanivá</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Poloha zuba zo set-upu</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Poloha zuba z modelu</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Vybrané: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Snímka nad set-upom</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maska...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doľava</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nadol</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Priblížiť</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Vzdialiť</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Väčšie</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menšie</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Nakláňať s pohľadom</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Priehľadnosť</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Kliknutím pravým tlačidlom umiestnite bod. Kliknite ľavým tlačidlom na bod a ťahaním ho presuňte.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Približujte a vzďaľujte kolieskom myši</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Obnoviť body</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopírovať rozloženie</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Zmeniť názov rozloženia</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Len horná čeľusť: %1 krokov</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Len dolná čeľusť: %1 krokov</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Obe: %1 krokov</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Počiatočná horná poloha</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Počiatočná dolná poloha</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Poloha horného alignéra – %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Poloha dolného alignéra – %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Medzi počiatočnou a konečnou polohou sa žiadny zub nepohybuje: nie sú žiadne kroky alignérov na vytvorenie. Najprv zvoľte konečnú polohu set-upu.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Poznámka: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Zozadu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zhora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zľava</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sprava</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastaviť poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastaviť snímku</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastaviť najnovšiu poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastaviť najstaršiu poznámku</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastaviť model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Pridať bod panorámy</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Vytvoriť panoramatický pohľad</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstrániť bod</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Pridať bod pred</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Pridať bod za</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Odstrániť všetky body</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Odstrániť bod nervu</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Pridať bod nervu pred</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Pridať bod nervu za</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>Pohľady 2 x 2</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>Pohľady 1 + 3</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Prispôsobiť pohľad</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Nie je načítaný žiadny objem</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnózu stanovil(a):</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Ak pacient ukončil rast</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNÓZA – upraviť polohu rezákov a počkať na pubertu</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problémy so zhryzom</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Predozadné</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transverzálne</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikálne</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Typ chyby</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Trieda I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Trieda II, odd. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Trieda II, odd. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Trieda III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skeletálna</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentálna</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Skrížený zhryz</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Nožnicový zhryz</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletálna asymetria</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dentálna asymetria</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Hlboký zhryz</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Otvorený zhryz</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Skrížený zhryz predný/zadný</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Predný otvorený zhryz</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Prítomné mliečne zuby</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopická erupcia</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Nadpočetné zuby</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Oneskorená erupcia zubov</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylóza mliečnych molárov</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastéma</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozícia</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primárna porucha erupcie</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatické posunutie zubov</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Chýbajúce stále zuby</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Stiesnenie</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Len zámky</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Doplnkové</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletálna chyba</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dentálna chyba</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémy</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Vek</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Dospelý</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Ďalšie ochorenia</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontická liečba</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Liečiť</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Doplnkové aparáty</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Neliečiť</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Liečba orto/perio/protet/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Nutná chirurgická liečba</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontická liečba (kamufláž)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Dieťa</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Ukončený rast</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Ďalšie ochorenia</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Doplnkové aparáty</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Účinnosť liečby</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopedická liečba</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problém s rastom</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Predliečba</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observácia a liečba</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Úzka čeľusť</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Bez ortopedického účinku</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Vek pacienta</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Vek &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Vek 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Vek &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Trieda 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>V puberte</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Po puberte</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Trieda 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korekcia predného skríženého zhryzu</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Horná, alebo dolná čeľusť</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Vek &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Vek &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Chyba v rodine?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Chyba v rodine</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Bez chyby v rodine</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Krátka / dlhá tvár</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Liečiť </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Puberta</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>dospelý</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>dieťa</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Pacient ukončil rast</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Ďalšie ochorenia (napr. perio, TMK, veľa chýbajúcich zubov, iné) vyžadujúce špecializovanú liečbu</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Rast ovplyvňuje výsledky liečby</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Nutný chirurgický zákrok</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontická liečba s doplnkovými aparátmi (kamufláž)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Nutná ortopedická / funkčná liečba</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Rast sťažuje liečbu</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Odporúčaná počiatočná / obmedzená liečba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observácia, potom ortodontická liečba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observácia, potom ortodontická liečba (prípadne kamufláž)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Chyby triedy 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Chyby triedy 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Hlboký zhryz/krátka tvár, otvorený zhryz/dlhá tvár</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Nutný ortopedický účinok</translation>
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
        <translation>Chyba sa týka:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Dolná čeľusť</translation>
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
        <translation>Mal niekto v rodine podobnú chybu?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Pacient v puberte</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Po puberte</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Je kamufláž možná?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Pacient pred pubertou alebo na jej začiatku?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Tvárová maska</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Bollardove dlahy</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Observácia</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>V rodine</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Vek: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Doskový aparát</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Vek: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatinálne implantáty</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Vek: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Na veku nezáleží</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNÓZA</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>LIEČIŤ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NELIEČIŤ</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NELIEČIŤ aparátom</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NELIEČIŤ – dočasne</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNÓZA – počkať na pubertu</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNÓZA – chirurgická liečba</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNÓZA – kamuflážna liečba</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNÓZA – liečba na korekciu predného skríženého zhryzu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Klinické vyšetrenie</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Reč</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporcie tváre</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingiválny úsmev</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Pri úsmeve</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Čierne koridory</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Rozsah pohybu dolnej čeľuste</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporcie zubov</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Stavba gingívy</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Ústna hygiena</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesionálna hygiena</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Potrebné ošetrenie</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Zápaly</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Ďalšie poznámky</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Zápal</translation>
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
        <translation>RTG zubov</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibulárne kĺby</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Pri zatvorených ústach</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Pri otvorených ústach</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Objemová tomografia</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správne</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nesprávne</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Reč správna</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Reč nesprávna</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Zakrýva pri úsmeve pera nadmerne horné rezáky?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>V norme</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Obmedzený</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingíva v poriadku</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingíva nie je v poriadku</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 – zlá</translation>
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
        <translation>5 – dobrá</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Je potrebná profesionálna hygiena?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitída</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontitída</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Ďalšie poznámky?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Vŕtacia šablóna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Údaje o pacientovi</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Panoramatická krivka je vytvorená</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantáty v hornej čeľusti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Vŕtacia šablóna</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Vybrať oblasť</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Dodatočná výška</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>S puzdrami</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Plná báza</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vložky</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Priemer vložky</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Výška vložky po doraz</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutmenty</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Puzdrá</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Zistili sme, že:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nervy nie sú vytvorené</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nervy sú skryté</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantáty sú skryté</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Chcete napriek tomu vytvoriť vŕtaciu šablónu?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Vytvoriť vŕtaciu šablónu</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostných zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Skontrolujte vzdialenosť medzi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Chyba pri vytváraní vŕtacej šablóny</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Pri vytváraní niektorých častí vŕtacej šablóny nastal problém</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnéza – LEN NA ČÍTANIE</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnéza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Dátum anamnézy:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Správa FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Nástroje FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čiarový kód</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Obnoviť hlavný priečinok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmenené</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Vytvoriť priečinok</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Zablokovať súbor modelu</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Zablokovať a stiahnuť súbor modelu</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Odblokovať vybraný súbor modelu</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Odstrániť tento súbor</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Vytvorenie priečinka</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Názov priečinka: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Uložiť súbor ako</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Sťahovanie modelu</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Otvoriť model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Chcete otvoriť stiahnutý model?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ZABLOKOVANÉ pre klienta</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Odoslané klientovi na kontrolu</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Odoslané klientom</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Prijaté klientom</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Začiatok:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predvoľby:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Celý rozsah</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Kosť</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Mäkké tkanivo</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Dýchacie cesty</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Vytvoriť 3D objekt</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Najnižšia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najvyššia</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masky</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Vytvoriť masku</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Vytvoriť prázdnu masku</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Pridať body masky</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Odstrániť body masky</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Veľkosť štetca:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmeniť názov</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Odstrániť masku</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Bez masky</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rozsah objemu </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Vytváranie 3D objektu</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatok pamäte. Skúste nižšiu kvalitu.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Chyba vytvárania 3D objektu</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Nedostatok pamäte. Chcete vymazať históriu krokov späť a skúsiť to znova?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Zmeniť názov masky</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Nástroj najlepšej oklúzie</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Nájsť najlepšiu oklúziu pre objekt</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroky</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Posun v osi X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Posun v osi Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Posun v osi Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Otočenie okolo osi X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Otočenie okolo osi Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Otočenie okolo osi Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Použiť posun pri výpočte</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Veľkosť kroku (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Použiť otočenie pri výpočte</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Veľkosť kroku (stupne)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítať</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Požadované výpočtové kroky: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Zozadu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zhora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zľava</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sprava</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastaviť poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastaviť snímku</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastaviť najnovšiu poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastaviť najstaršiu poznámku</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Nastaviť minimálnu vzdialenosť zuba</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Nastaviť meziálny stripping zuba</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Nastaviť distálny stripping zuba</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Nastaviť minimálnu vzdialenosť zuba</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdialenosť:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Nastaviť distálny stripping zuba (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Nastaviť meziálny stripping zuba (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastaviť model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Roviny mriežky</translation>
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
        <translation>Poloha (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Otočenie (stupne)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Zákonní zástupcovia</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Typ dokladu totožnosti</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Číslo dokladu totožnosti</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefónne číslo</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončiť bez uloženia</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Pridať nového zákonného zástupcu</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdiť ukončenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Naozaj chcete skončiť bez uloženia?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Občiansky preukaz</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Vodičský preukaz</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovný pas</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Iný</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Meno: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Priezvisko: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Rodné číslo: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Typ dokladu totožnosti: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Aký typ?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Číslo dokladu totožnosti: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefónne číslo: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Vyplňte formulár</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Vyplňte povinné polia</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávny. Skontrolujte ho a zadajte znova</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Pole zostalo prázdne</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Chcete pridať zákonného zástupcu bez e-mailu?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Otvoriť súbory DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Načítať súbor modelu</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Odstrániť podstavce</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Odstrániť skryté objekty</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oklúzia</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Rozdeliť objekt</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Otvorte sériu CBCT a nastavte okno obrazu.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Nastavte okno objemu tak, aby bola viditeľná kosť.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Kosť</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Načítajte modely čeľustí a orientujte ich.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modely</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Zobrazte jednu čeľusť a odstráňte objekty, ktoré nepotrebujete.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Objekty</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Zadajte čiaru okolo modelu a odrežte jeho podstavec.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Podstavce</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Skontrolujte modely v štyroch pohľadoch.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Pohľady</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Skontrolujte oklúziu modelov.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Oklúzia</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Položte modely na objem CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Superpozícia</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Rozdeľte objekty na ich časti.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Rozdelenie</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Harmony box</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Ako pridať nový model?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Pridať len 3D model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Zlúčiť ho s iným modelom</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Priemer implantátu</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Dĺžka implantátu</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Uhol abutmentu</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Otočenie abutmentu</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingiválna výška</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Dĺžka korunky</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Vedúci abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Zarovnať abutment</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Dva valce</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Vodiace puzdro s dvoma valcami</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Vzdialenosť valcov</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Vnútorný priemer puzdra</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Dĺžka puzdra</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Otočenie puzdra</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Výška puzdra nad implantátom</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Exportovať časti šablóny</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Naozaj chcete odstrániť vybraný implantát?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostných zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Skontrolujte vzdialenosť medzi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Priečinok na nahrávanie %1 chýba alebo doň nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Exportované objekty: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahratie súboru</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekty boli exportované. Nevypínajte počítač, kým sa nezobrazí ďalšia správa.
Skontrolujte si, prosím, e-mailovú schránku v priebehu nasledujúcej hodiny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Sledovať vybraný implantát</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Posun pozdĺž implantátu</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Tvorca implantátov</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložka</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Zobraziť všetky vrstvy</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Vrstva implantátu</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Počet segmentov</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Posun vrstvy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Zadajte názov výrobcu.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Zadajte názov radu.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Zadajte názov implantátu.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implantát „%1 - %2 - %3“ už je v knižnici implantátov!
Zmeňte názov implantátu.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implantát musí mať aspoň jeden segment.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Nákres implantátu</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Celková výška</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Knižnica implantátov</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Pridať wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Použiť implantát</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Naozaj odstrániť vybraný implantát?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importované implantáty: %1. Preskočené: %2. Prepísané: %3.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovať knižnicu</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Knižnica implantátov (*.il);;Knižnica implantátov (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import bol úspešne dokončený</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import implantátov</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Neboli importované žiadne implantáty.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba pri importe knižnice</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Nájdené implantáty pripravené na import: %1</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exportovať knižnicu implantátov</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Exportovať len vybrané implantáty [Áno], alebo všetky implantáty [Nie]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Knižnica implantátov (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Chyba pri exporte knižnice</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Zamknúť implantáty</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Chrániť implantáty modelu proti posunutiu heslom</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutmenty</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vložky</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Puzdrá</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Bezpečnostné zóny</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmeniť názov</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Zamknúť / odomknúť pohyb</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Nastaviť ako maxilárny</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Nastaviť ako mandibulárny</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Nastaviť ako vedúci implantát</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Zarovnať k vedúcemu implantátu</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Nastaviť ako vedúci abutment</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Zarovnať abutment k vedúcemu abutmentu</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Vedúci</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Zámok implantátov</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implantáty už sú zamknuté!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Nájdené scan body sa pridajú do knižnice scan body a ich súbory sa odstránia z dátového priečinka. Pokračovať?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Knižnica implantátov</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Užší implantát</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Širší implantát</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Kratší implantát</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Dlhší implantát</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Zúžiť</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Rozšíriť</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Skrátiť</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Predĺžiť</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importovať scan body</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upraviť implantát</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Exportovať vložky a puzdrá</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Nahradiť implantát</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importovať implantát do knižnice</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Pridať scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Odstrániť scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Zobraziť abutmenty</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingiválna výška</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Dĺžka korunky</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Zobraziť scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generovanie implantátu zlyhalo!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implantát s týmto názvom už existuje. Prepísať?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Súbory STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Uložiť vložku ako</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Uložiť puzdro ako</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Súbor %1 nemožno zapísať</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nájdené scan body pripravené na import: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Chyba pri importe scan body</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import bol úspešne dokončený</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importované scan body: %1.
Preskočené: %2.
Prepísané: %3.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Možnosti importu knižnice implantátov</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Prepísať knižnicu (odstrániť súčasnú knižnicu a importovať novú)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Pripojiť ku knižnici (prepísať existujúce implantáty)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Pripojiť ku knižnici (preskočiť existujúce implantáty)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Možnosti importu knižnice scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Prepísať knižnicu (odstrániť súčasnú knižnicu a importovať novú)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Pripojiť ku knižnici (prepísať existujúce scan body)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Pripojiť ku knižnici (preskočiť existujúce scan body)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Dotazníky</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Začať anamnézu</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nový dotazník</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Vyplnené dotazníky</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Lekárske anamnézy</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Nová lekárska anamnéza</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Liečebné plány</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Nový liečebný plán</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnózy</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Nová diagnóza</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmeniť</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nová anamnéza</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Názov anamnézy:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Pridať otázku</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Uložiť otázku</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Otázka:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Šablóna odpovede</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Odstrániť otázku</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Posunúť otázku nahor</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Posunúť otázku nadol</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Uložiť otázku ako novú</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Chyba pridania otázky</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Otázka je prázdna</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Chyba uloženia otázky</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Chyba vytvorenia</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Názov je prázdny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Zamknuté heslom</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Zámok aktuálnej relácie</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Pohyby implantátov</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Pohyby objektov</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Zoskupovanie objektov</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Informácie o zamknutí štúdie</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Meranie makroprogramu</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Názov makromerania</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makromeranie</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Typ merania</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Meranie incizálneho schodu</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Meranie vertikálneho prekusu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Rez aktuálnou rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverzný rez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnoviť rez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Meranie úseku</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Meranie plochy úseku</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Meranie bod–rovina</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Incizálny schod</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Vertikálny prekus</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Meranie od referenčného bodu</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Vodiaca čiara</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmeniť názov</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Odstrániť meranie</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Pokračovať vo výbere</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Dokončiť výber</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Zobraziť rez</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Odstrániť viditeľné merania</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Premietnuť vybrané meranie</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Premietnuť všetky merania</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Nepremietať žiadne meranie</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Odstrániť rovinu</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Odstrániť viditeľné roviny</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Nastaviť pohľad na rovinu</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Odstrániť vodiacu čiaru</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Odstrániť viditeľné vodiace čiary</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Pridať makro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importovať makro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportovať makro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Odstrániť makro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Pridať meranie</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Merať</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Zmeniť názov a typ</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Aktualizovať polohu</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Vymazať body</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Roviny, rezy a merania</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Makroprogramy</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobraziť zámky</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Súradnicové roviny</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Roviny</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Vodiace čiary</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Makromerania</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Pridať nové makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Názov makra:</translation>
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
        <translation>Názov</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Odstrániť vybrané</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Táto operácia odstráni všetky poznámky a fotografie. Chcete pokračovať?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Kontrolný súčet sa nenašiel</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Podrobnosti kontrolného súčtu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Počítadlo zmien</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digitálny podpis</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informácie o modeli</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model je originálny</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model bol zmenený</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Sada pohybu</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Vybrať sadu pohybu</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Sada pohybu %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otáčať model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Aparát</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Knižnica:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dĺžka:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Použiť aparát</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Vzdialenosť od hrany:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulácia:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Vzdialenosť zámku od hrany:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušiť prijatie</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Knižnice pohybu nie sú nainštalované. Z tohto dôvodu nebude Pohyb fungovať.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Zuby nemajú merania. Z tohto dôvodu nebude Pohyb fungovať.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Vybrať sadu pohybu pre:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Nahradiť pohyb na:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Poloha pohybu: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> st.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informácie o poznámke</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Pridať poznámku</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Zmeniť poznámku</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Pridať oblasť poznámky</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Vymazať oblasť poznámky</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Odstrániť poznámku</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Tlačiť vybranú poznámku</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Tlačiť všetky poznámky</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Uložiť vybranú poznámku</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Uložiť všetky poznámky</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Pridať prílohu</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Odstrániť prílohu</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Zobraziť len poznámky z aktívneho modelu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Poznámky používateľa</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Poznámky z konzultácie</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Prílohy</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Vybrať priečinok poznámok</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Obsah poznámky</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Poznámka lekára</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Poznámky z priečinka modelu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Poznámky nemožno vytlačiť</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Uložiť poznámky ako TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Súbory TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Vybraný súbor nemožno otvoriť na zápis</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Príloha PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Chcete odstrániť túto prílohu? Operáciu nemožno vrátiť späť!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Vyberte priečinok poznámok</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Všetky poznámky</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Vybraná poznámka</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformácia</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Použiť transformácie voči bodu otáčania</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Priehľadnosť</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Vytvoriť skupinu z viditeľných</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intraorálny</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Nájsť najlepšiu oklúziu</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Zámok pohybov objektov</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Pohyby objektov už sú zamknuté!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Zámok zoskupovania objektov</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Zoskupovanie objektov už je zamknuté!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export súboru STL na nahranie...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahratie súboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt bol exportovaný. Nevypínajte počítač, kým sa nezobrazí ďalšia správa.
Skontrolujte si, prosím, e-mailovú schránku v priebehu nasledujúcej hodiny</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Potvrdiť nahratie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Potvrďte, že chcete nahrať „%1“</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Zmeniť názov objektu</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Zmeniť názov skupiny</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Vlastnosti objektu</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Názov objektu:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farba:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Povrch:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Objem:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Počet stien:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportovať objekt</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Súbory STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Export súboru STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Chyba rezu</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Chyba pri reze geometrie</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Chyba pridania</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Chyba pri pridávaní geometrie</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerv</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Zmeniť priemer nervu</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Priemer:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Odstrániť malé objekty</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Prah stien:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Priradiť objekt ako zub</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Vybrať fantómové zuby</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Posúvať objekty v pohľadoch</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Odstrániť objekt</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Zmeniť farbu objektu</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Odstrániť všetky skryté objekty</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikovať objekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Obrátiť objekt</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Zobraziť len hornú čeľusť so zubami</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Zobraziť len dolnú čeľusť so zubami</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Skryť všetko</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Vytvoriť skupinu zo všetkých viditeľných objektov</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Odstrániť skupinu (zrušiť zoskupenie)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Zmeniť farbu skupiny</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikovať skupinu</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Obrátiť skupinu</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Nahrať objekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Nahrať objekt so scan body</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Vyrezať otvory vložkami</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Pridať vložky k objektu</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Pridať abutmenty k objektu</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Vyrezať otvory implantátmi</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Vytvoriť nerv</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Zadať body nervu</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Obnoviť dialóg priradenia zubov</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Zámok pohybov objektov</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Zámok zoskupovania objektov</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Posunúť objekt k prvému kontaktu</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Pridať fantómový zub</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Odpojiť attachmenty</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Nastaviť aktuálnu polohu ako počiatočnú</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimalizácia</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Obnoviť transformáciu</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Použiť transformáciu</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Použiť transformáciu na všetko</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Rozdeliť objekt</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Zrušiť rozdelenie objektu</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Zadať body</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Obrátiť smer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimalizácia</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Prah stien:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. uhol:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. hrana trojuholníka:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientácia</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Frankfurtská horizontála</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfurtská horizontála:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Dva body Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Dva body Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Zadajte v tomto poradí:
1. Orbitale
2. Pravý Porion
3. Ľavý Porion
4. Bod na stredovej čiare</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Zadajte v tomto poradí:
1. Pravý Orbitale
2. Porion
3. Ľavý Orbitale
4. Bod na stredovej čiare</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Zadať orientačné body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Prirodzená poloha hlavy z aktuálneho pohľadu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doľava</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpredu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Predozadná</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 – Dobrá interdigitácia, trieda I, II alebo III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 – Menej ako polovica jednotky od plnej interdigitácie</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 – Polovica jednotky (hrbolček na hrbolček)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikálna</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 – Bez laterálneho otvoreného zhryzu</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 – Laterálny otvorený zhryz aspoň na dvoch zuboch väčší ako 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transverzálna</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 – Bez skríženého zhryzu</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 – Sklon ku skríženému zhryzu</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 – Jeden zub v skríženom zhryze</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 – Viac ako jeden zub v skríženom zhryze</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 – Viac ako jeden zub v nožnicovom zhryze</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Stredová čiara</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 – Zhodná a do štvrtiny šírky dolného rezáka</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 – Štvrtina až polovica šírky dolného rezáka</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 – Viac ako polovica šírky dolného rezáka</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Vertikálny prekus</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Bez vertikálneho prekusu a bez otvoreného zhryzu</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Nameraný vertikálny prekus</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nové meranie</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Trieda vertikálneho prekusu</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 – Prekrytie dolného rezáka do jednej tretiny</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 – Prekrytie od jednej tretiny do dvoch tretín</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 – Prekrytie od dvoch tretín po celú výšku zuba</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 – Prekrytie rovné celej výške zuba alebo väčšie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Incizálny schod</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Nameraný incizálny schod</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nové meranie</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Predný skrížený zhryz</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 – Bez skríženého zhryzu</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 – Jeden alebo viac zubov hranou na hranu</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 – Jeden zub v skríženom zhryze</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 – Dva zuby v skríženom zhryze</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 – Viac ako dva zuby v skríženom zhryze</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Kontaktný bod</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstrániť bod</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Pridať bod pred</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Pridať bod za</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>Rezy 1 x 1</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>Rezy 2 x 1</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>Rezy 3 x 2</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>Rezy 4 x 3</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Polohovanie implantátov v hornej čeľusti</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Polohovanie implantátov v dolnej čeľusti</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Priečne rezy objemom pozdĺž panoramatickej krivky</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Panoramatický obraz objemu</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Vycentrovať zvisle</translation>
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
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Zopakovať heslo</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Heslo je príliš krátke (aspoň 5 znakov)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Heslá sa nezhodujú!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Heslo je nesprávne!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Osobné údaje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Priezvisko:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Narodenie</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Miesto:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefón:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Číslo domu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Mesto</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Liečba</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Liečba ukončená</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Začiatok liečby</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Koniec liečby</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrať fotografiu zo snímok modelu</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Vybrať fotografiu z disku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Zákonní zástupcovia…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nový pacient</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončiť bez uloženia</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vyplňte aspoň polia mena a priezviska!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Naozaj chcete pridať tohto pacienta bez telefónneho čísla?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdiť ukončenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Naozaj chcete skončiť bez uloženia?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať snímku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Súbory obrázkov (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Pacient: %1 %2, %3 rokov</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informácie o snímke</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Predpona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Pripojiť názov</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Povoliť pridanie preddefinovaného názvu k názvu súboru</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Zrušiť všetko</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Orezať</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Orezať snímku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Ľavý_profil</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Ľavý_poloprofil</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Úsmev</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Pravý_poloprofil</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Pravý_profil</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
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
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oklúzia</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Vpravo_intraorálne</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Vľavo_intraorálne</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Pridať snímku</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Odstrániť snímku</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovať snímku</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exportovať všetky snímky</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibrovať snímku</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Zmeniť názov a popis snímky</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočiť doľava</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočiť doprava</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Orezať snímku</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Tlačiť snímku</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generovať kefalometrickú snímku</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Nastaviť ako kefalogram</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Nastaviť ako osobnú</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadie</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Popredie</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ľavá</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pravá</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Obnoviť roviny snímky</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Zobraziť ako plávajúce okno</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Snímka už existuje</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Zmeňte názov snímky</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Pridať snímku k modelu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba pamäte</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Chyba načítania súboru</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Súbory obrázkov (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítania súboru. Formát nebol rozpoznaný.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Chcete snímku odstrániť?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Použiť na nové</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Súbory obrázkov (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Chyba uloženia súboru</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Vybraná snímka</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Tlačiareň nemožno spustiť</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Snímka</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Hlava</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Nohy</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Zadná</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Predná</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Prvá rovina</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Druhá rovina</translation>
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
        <translation>Premietnuť na rovinu</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Premietnuť merania na rovinu</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Premietnuť merania zubov hornej čeľuste na rovinu</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Premietnuť merania zubov dolnej čeľuste na rovinu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Merania oblúka</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Horná šírka 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Horná šírka 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Dolná šírka 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Dolná šírka 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Smer dolnej výšky</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Smer hornej výšky</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Vrcholový bod dolného oblúka</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Vrcholový bod horného oblúka</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Horná</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolná</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Šírka 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Šírka 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Smer výšky</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Vrcholový bod oblúka</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Dĺžka horného oblúka</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Dĺžka dolného oblúka</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Horná výška</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Dolná výška</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Uložené</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuálne</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Uložiť aktuálne hodnoty ako referenčné</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Fantómový zub</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočiť doľava</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočiť doprava</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať snímku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Vyplniť zdravotnú kartu...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Vyplnená sekcia</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Prázdna sekcia</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Čiastočne vyplnená sekcia</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Sekcia sa nepoužije</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Zdravotná karta PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Antropometrický protokol PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Kefalometria PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Zdravotná karta</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Uložiť zdravotnú kartu</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Súbor %1 existuje. Nahradiť ho?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Zdravotnú kartu PDF nemožno zapísať do %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Uložiť antropometrický protokol</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Antropometrický protokol</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Protokol nemožno zapísať do %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Nebola vykonaná žiadna kefalometria</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Možnosti importu STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Vyberte možnosti importu súboru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Vycentrovať 3D geometriu</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Invertovať 3D geometriu</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Mierka:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Mierka musí byť väčšia ako 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Knižnica scan body</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dodávateľ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Použiť scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nájdené scan body pripravené na import: %1</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba pri importe knižnice</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importované scan body: %1.
Preskočené: %2.
Prepísané: %3.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import bol úspešne dokončený</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Neboli importované žiadne scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Zozadu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zhora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zľava</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sprava</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastaviť poznámku</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Upraviť poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastaviť snímku</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastaviť najnovšiu poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastaviť najstaršiu poznámku</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastaviť model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Veľkosť štetca:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovať</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Nastavenia poloautomatického set-upu</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Horný oblúk</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Dolný oblúk</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuálna dĺžka obrysu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuálna šírka 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuálna šírka 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuálna výška: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuálna dĺžka: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Vybrať knižnicu zámkov</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zámky</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vyberte sadu zámkov pre horný oblúk</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vyberte sadu zámkov pre dolný oblúk</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Údaje o používateľovi </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Spätná väzba </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefón:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Predmet:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Odoslať túto spätnú väzbu aj na môj e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávny. Skontrolujte ho a zadajte znova</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Správa odoslaná!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Definovať skratky</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Skratka pre vybranú operáciu:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Priradiť novú skratku</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Priradiť</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Nová skratka je už priradená k:</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Obnoviť predvolené</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>informácie</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Nové klávesové skratky budú fungovať po reštarte programu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [bez dátumu]</translation>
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
        <translation>Zobraziť ľavý rez objemom</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Zobraziť predný rez objemom</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Zobraziť pravý rez objemom</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponovať</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Vymazať body</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Vymazať posledný bod v hornom pohľade</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Vymazať posledný bod v dolnom pohľade</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponovať každú časť zvlášť</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Spoločná transformácia</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Zadať chirurgické body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Rezať</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Rezať zvonka</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Rezať hornou rovinou</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Rezať dolnou rovinou</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformácie</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Chyba rezu 3D objektu</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Skontrolujte, či sú polohy rovín „vzadu“ a „vpredu“ mimo štruktúry objektu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Chirurgická šablóna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Referencia klienta</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Typ plánu virtuálnej chirurgie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obe</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objekty dolnej čeľuste</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekty pred liečbou</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekty po liečbe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Posunúť kartu nahor</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Posunúť kartu nadol</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Umiestnenie snímky</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>V súbore modelu</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>V globálnom priečinku snímok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Zachovať pomer strán</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixely</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Dávkový režim segmentácie zubov</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Pridať súbory</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Odstrániť nevybrané súbory</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Pridané súbory</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Pridávanie súborov do dávkového režimu</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Zobraziť tipy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Liečebný plán</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hlavný problém</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Potrebuje táto osoba predortodontickú liečbu?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnóza</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Liečebný plán</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Ďalšie informácie</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Cieľ liečby</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hlavný popis liečby</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Použité zámky</translation>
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
        <translation>Frekvencia návštev</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Odporúčania k liečbe</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Odporúčania k retencii</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Použité zdravotnícke pomôcky</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Názov pomôcky</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Doba nosenia pomôcky</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Pridať pomôcku</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Uložiť pomôcku</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Odstrániť vybranú pomôcku</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Pridať informácie o pomôcke</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Vyplňte názov pomôcky</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Oblúky</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Názov oblúka</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Doba oblúka</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Pridať oblúk</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Uložiť oblúk</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Odstrániť vybraný oblúk</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Pridať informácie o oblúku</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Vyplňte názov oblúka</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Doplnková liečba</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Názov liečby</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Doba liečby</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Pridať liečbu</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Uložiť liečbu</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Odstrániť vybranú liečbu</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Pridať informácie o liečbe</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Vyplňte názov liečby</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Definované sekvencie</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Pridať sekvenciu pre stiesnenie &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Pridať sekvenciu pre stiesnenie &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Zadajte správny počet týždňov</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>História verzií</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo verzia 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Podpora macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Späť/Znova vo všetkých funkciách</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Podpora segmentácie zubov</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Zmeny virtuálneho artikulátora</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Rôzne vzhľady</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Nový pohľad porovnania</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Zmenený režim makromerania</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Opravená podpora priehľadnosti</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Podpora viacerých rovín</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Nové meranie rovina–rovina</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Zmeny v používateľských poznámkach</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Zmeny vo funkcii zhotovenia snímky</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo verzia 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Pridávanie a kalibrácia snímok k modelu</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superpozícia bodov kondylov pomocou RTG snímky</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo verzia 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Umiestnenie zubov so zámkami na oblúky</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtuálny artikulátor</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo verzia 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Vypnutie dolnej alebo hornej čeľuste vypne aj všetky pripojené podobjekty</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 typy mriežky vo všetkých rozmeroch</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo verzia 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analýza indexu PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D oklúzia</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo verzia 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nové jazykové verzie a ich automatická správa</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Nástroj vodiacich čiar</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo verzia 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Merania dĺžky oblúka</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Pravítko (viditeľnosť sa dá nastaviť)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo verzia 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Vylepšená priehľadnosť zubov</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Približovanie okluzogramu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Zobraziť snímku</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Nastaviť snímku ako kefalometrickú</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Smer nosa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doľava</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Dĺžka [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> st.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Pohyb čeľuste</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Vyšetrenie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Snímka záznamu</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Kondyly</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Otočiť okolo pravého kondylu</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Otočiť okolo ľavého kondylu</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Otáčanie okolo kondylov</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Otočenie pravého kondylu</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Otočenie ľavého kondylu</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrúzia</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Uhol ľavej eminencie</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Uhol pravej eminencie</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Zadať body kondylov</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animácia</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Pohyblivé objekty</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>RTG</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Poloha Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Poloha Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Frontálne RTG</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Poloha X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Orientačné body</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Vybrať bod</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otváranie</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrúzia</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt vpredu</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Žuvanie vpravo</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Žuvanie vľavo</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Žuvanie</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Neznáme vyšetrenie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Výška hornej čeľuste:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Výška dolnej čeľuste:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Začať splint</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Vytvoriť splint</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Zrušiť splint</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Vytváranie splintu...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Chyba vytvárania splintu</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Chyba pri vytváraní splintu</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Obrys splintu bol prevzatý. Sieť splintu sa z neho nevytvára.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Kliknite na modeli na body obrysu splintu (režim „Vybrať bod“).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Kam pridať?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Kam chcete pridať zdroje?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hlavný model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktívny model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Neplatný názov „%1“: názov musí byť jedna časť cesty, bez „/“, „\“, „..“ alebo riadiacich znakov.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Chyba FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>FTP server laboratória nie je nastavený.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Lokálny súbor %1 nemožno otvoriť na zápis.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Lokálny súbor %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>lokálny súbor nemožno prečítať</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Cesta k lokálnemu alebo vzdialenému súboru je prázdna.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Lokálny súbor neexistuje.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Existujúci súbor v dočasnom priečinku nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Súbor nemožno skopírovať do dočasného priečinka.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Súbor %1 na serveri nie je.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Súbor %1 nemožno zapísať do dočasného priečinka.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Model sa práve kontroluje. Viac informácií vám poskytne kancelária Kambrio.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Objednávka alignérov čaká na vybavenie. Viac informácií vám poskytne kancelária Kambrio.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Nerozpoznaná chyba. Viac informácií vám poskytne kancelária Kambrio.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadajte celé meno pacienta</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Súbor v dočasnom priečinku nemožno odstrániť.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Objednávka čaká na vybavenie. Chcete pre tento model začať nový proces?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Objednávka už bola zadaná. Viac informácií vám poskytne kancelária Kambrio</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Tieto priečinky na serveri laboratória majú názvy, ktoré nemožno použiť, a boli preskočené: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Sťahovanie %1 je neúplné: %2; lokálny súbor nebol zmenený.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Sťahovanie %1 je neúplné alebo poškodené: %2; lokálny súbor nebol zmenený.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Vláknu nebola odovzdaná žiadna geometria</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Súbor PDF nemožno zapísať</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Prebieha generovanie diagramu</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie je načítaná žiadna geometria</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Žiadne pomenované matice</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žiadne zuby</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> horné – zlúčené</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> dolné – zlúčené</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> horné – zlúčené HOTOVO</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dolné – zlúčené HOTOVO</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Zlúčenie %1 zlyhalo: booleovská operácia na %2 nedala uzavretú sieť. Nič nebolo pridané.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Zlučovanie</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Nie je žiadny krok set-upu na zlúčenie: najprv vytvorte set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>nemá žiadne steny</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>jeho otvorené hrany netvoria slučku</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>otvorený okraj s %1 hranami nie je pri pohľade naprieč jednoduchým obrysom</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>záplata nad jeho otvoreným okrajom by pretínala čeľusť (steny: %1)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>záplaty zanechávajú otvorené hrany (%1) a hrany zdieľané viac ako dvoma stenami (%2)</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>nebola vytvorená žiadna sieť</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>nie je dostatok pamäte</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Zlúčenie %1 zlyhalo: otvorený okraj skenu %2 sa nepodarilo pre zlúčenie uzavrieť (%3). Nič nebolo pridané.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Zámok sa nepodarilo umiestniť na vestibulárnu plochu zuba %1 a nebol nalepený.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Chýba zub alebo zub nemá všetky merania, preto algoritmus NEBUDE fungovať</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Zobraziť snímku</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generovanie implantátu zlyhalo!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Umiestnenie implantátu</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Na zube %1 už máte implantát. Naozaj ho chcete nahradiť?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>certifikát servera nie je dôveryhodný</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>certifikát servera je pre iný názov hostiteľa</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>platnosť certifikátu servera vypršala</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>server odmietol spojenie</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>server neodpovedal včas</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>názov hostiteľa servera sa nenašiel</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Server nie je dostupný</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Server nie je dostupný: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>server nedal použiteľnú odpoveď</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>server laboratória nie je nastavený</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Správu sa nepodarilo odoslať</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Súbor nemožno otvoriť

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>nie je nastavený žiadny poštový server</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>poštový server odpovedal: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Neočakávaná odpoveď servera SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>adresu odosielateľa alebo príjemcu nemožno použiť</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>stupňa</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Otočenie okolo dlhej osi:  %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočenie</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Pridať snímku k modelu</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítania súboru. Formát nebol rozpoznaný.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [bez dátumu]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Tento zub</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Jedna čeľusť</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Všetky zuby</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuálna</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolená</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikácia už je spustená!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>version</source>
        <translation>verzia</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Nabudúce nezobrazovať.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Naposledy otvorený 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Naposledy otvorený 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Naposledy otvorený 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Naposledy otvorený 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Bezpečnostná zóna je nastavená pod bezpečnú hodnotu (%1 mm). Neodporúčame ju používať. Chcete napriek tomu pokračovať?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generovanie zdravotnej karty...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Zub:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovať</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analýza modelu...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>vypĺňanie otvorov...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Vytváranie sady zámkov...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Vytváranie sady pohybu...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimalizácia...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Pridávanie kužeľov...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Odstraňovanie malých objektov...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Export modelu...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Lekárska anamnéza</translation>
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
        <translation>Analýza modelu</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Index PAR</translation>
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
        <translation>posun</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Ruská analýza</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Symetria</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Výšky zubov</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ručný set-up</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralová</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Azúrová</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Sivý</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Gaštanová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námornícka modrá</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchideová</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Ružová</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Slivková</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Nachová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Strieborná</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Paradajková</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Tyrkysová</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod obrysu</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Kliknite pravým tlačidlom myši na bod obrysu a pridajte nový bod</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Kliknite pravým tlačidlom myši na bod obrysu a odstráňte ho</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrúzia virtuálneho artikulátora: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Otočenie virtuálneho artikulátora okolo kondylov: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Otočenie virtuálneho artikulátora okolo pravého kondylu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Otočenie virtuálneho artikulátora okolo ľavého kondylu: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Otočenie %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Posun %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Kliknite pravým tlačidlom myši na model a zadajte bod superpozície</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Zadali ste %n bod</numerusform>
            <numerusform>Zadali ste %n body</numerusform>
            <numerusform>Zadali ste %n bodov</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte chirurgický bod</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod ľavého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Kliknite pravým tlačidlom myši a pridajte oblasť poznámky</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod pravého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod globálneho súradnicového systému</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Kliknite pravým tlačidlom myši a vyberte objekt na rozdelenie</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod merania</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod makromerania</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod vodiacej čiary</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod roviny</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte bod symetrie</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Na tej istej strane osi „y“ nemožno naraz zadať viac ako jeden bod</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Kliknite pravým tlačidlom myši a zadajte body vŕtacej šablóny</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Zistená kolízia</translation>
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
        <translation>Orezané horné zuby</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Orezané dolné zuby</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentácia zubov...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Vytváranie obrysu...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Hľadanie obrysov...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Obrys už bol vytvorený</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Zadajte aspoň 4 body</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Vytváranie obrysu zuba...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Vytváranie vŕtacej šablóny...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Vŕtacia šablóna</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Vyrezávanie otvorov do objektu...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Rezanie objektov...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Bod–bod</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Plocha úseku</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenčný bod</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Bod–rovina</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Rovina–rovina</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Vodiaca čiara</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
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
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachment zmenený</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Zmena attachmentu môže ovplyvniť prebiehajúcu liečbu alignérmi</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up zmenený</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Set-up bol zmenený. Použitím zmien sa odstránia existujúce údaje alignérov. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Toto upozornenie už nezobrazovať</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Pre %1 bol dosiahnutý maximálny počet attachmentov</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n týždeň</numerusform>
            <numerusform>%n týždne</numerusform>
            <numerusform>%n týždňov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrať fotografiu zo snímok modelu</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINÁL</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Porovnávacia štúdia</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superpozícia</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Uložiť XML ako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generovanie XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Prvá horná čeľusť</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Prvá dolná čeľusť</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Druhá horná čeľusť</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Druhá dolná čeľusť</translation>
    </message>
</context>
</TS>

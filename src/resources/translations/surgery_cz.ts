<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukládání</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Chyba při ukládání souboru PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Částečný index</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Očekávaný částečný index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Částečná odchylka</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Index horní čelisti</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Očekávaný index horní čelisti</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchylka horní čelisti</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Index dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Očekávaný index dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchylka dolní čelisti</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Celkový index</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Očekávaný celkový index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Celková odchylka</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Naměřený index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Očekávaný index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Horní – naměřeno</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Horní – očekáváno</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Horní – odchylka</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dolní – naměřeno</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dolní – očekáváno</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Dolní – odchylka</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Poměr Anterio</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Horní čelist – prostor PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Horní čelist – prostor I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Horní čelist – prostor CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Horní čelist – prostor celkem</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Horní čelist – šířka zubů PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Horní čelist – šířka zubů I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Horní čelist – šířka zubů CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Horní čelist – šířka zubů celkem</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Horní čelist – leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Horní čelist – leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Horní čelist – leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Horní čelist – leeway celkem</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Dostavba / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Dolní čelist – prostor PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Dolní čelist – prostor I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Dolní čelist – prostor CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Dolní čelist – prostor celkem</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Dolní čelist – šířka zubů PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Dolní čelist – šířka zubů I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Dolní čelist – šířka zubů CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Dolní čelist – šířka zubů celkem</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Dolní čelist – leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Dolní čelist – leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Dolní čelist – leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Dolní čelist – leeway celkem</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Horní čelist S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Horní čelist S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Horní čelist S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Horní čelist SOUČET 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Horní čelist S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Horní čelist S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Horní čelist S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Horní čelist SOUČET 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Horní čelist – diskrepance</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Dolní čelist S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Dolní čelist S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Dolní čelist S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Dolní čelist SOUČET 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Dolní čelist S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Dolní čelist S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Dolní čelist S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Dolní čelist SOUČET 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Dolní čelist – diskrepance</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Součet horních řezáků</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Horní čelist vpředu – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Horní čelist vpředu – očekáváno</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Horní čelist vpředu – odchylka</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Horní čelist vzadu – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Horní čelist vzadu – očekáváno</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Horní čelist vzadu – odchylka</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Dolní čelist vpředu – naměřeno</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Dolní čelist vpředu – očekáváno</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Dolní čelist vpředu – odchylka</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Dolní čelist vzadu – naměřeno</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Dolní čelist vzadu – očekáváno</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Dolní čelist vzadu – odchylka</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Součet dolních řezáků</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Horní čelist vpravo – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Horní čelist vpravo – očekáváno</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Horní čelist vpravo – odchylka</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Horní čelist vlevo – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Horní čelist vlevo – očekáváno</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Horní čelist vlevo – odchylka</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Dolní čelist vpravo – naměřeno</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Dolní čelist vpravo – očekáváno</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Dolní čelist vpravo – odchylka</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Dolní čelist vlevo – naměřeno</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Dolní čelist vlevo – očekáváno</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Dolní čelist vlevo – odchylka</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Horní čelist – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Horní čelist – očekáváno</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Dolní čelist – naměřeno</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Dolní čelist – očekáváno</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDEX PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Uložit analýzu PDF jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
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
        <translation>Nastavte_v_nastavení</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagitální</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Koronální</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axiální</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Nelze otevřít soubor kefalometrie</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadejte celé jméno pacienta</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nelze dokončit. Nebyly zadány všechny body</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Uložit výsledek</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Soubor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Soubor s výsledkem %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Soubor modelu</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Otevřít soubor s výsledkem</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Chcete otevřít soubor s výsledkem?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Chirurgická zpráva kefalometrie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>úhly</translation>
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
        <translation>Vybrat poznámku</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat snímek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>není soubor DICOM, který lze přečíst</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>neobsahuje žádný obraz</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>patří do jiné série</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>obraz %1 x %2 pixelů, série má %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>vícesnímkový soubor %1 se načítá samostatně</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>stejná poloha řezu jako %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>stejné číslo instance jako %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 soubor ze složky nebyl zahrnut do objemu:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n soubor ze složky nebyl zahrnut do objemu:</numerusform>
            <numerusform>%n soubory ze složky nebyly zahrnuty do objemu:</numerusform>
            <numerusform>%n souborů ze složky nebylo zahrnuto do objemu:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  a %n další</numerusform>
            <numerusform>  a %n další</numerusform>
            <numerusform>  a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 soubor neudává polohu obrazu: řezy jsou seřazeny podle čísel instancí.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n soubor neudává polohu obrazu: řezy jsou seřazeny podle čísel instancí.</numerusform>
            <numerusform>%n soubory neudávají polohu obrazu: řezy jsou seřazeny podle čísel instancí.</numerusform>
            <numerusform>%n souborů neudává polohu obrazu: řezy jsou seřazeny podle čísel instancí.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Všechny soubory udávají stejnou polohu obrazu: řezy jsou seřazeny podle čísel instancí.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Řezy nejsou rozmístěny rovnoměrně (vzdálenost %1 až %2 mm); objem používá %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>certifikát serveru není důvěryhodný</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>certifikát serveru je pro jiný název hostitele</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>platnost certifikátu serveru vypršela</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>server odmítl spojení</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>server neodpověděl včas</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>server nenabízí šifrované spojení</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>odpověď serveru není odpovědí FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Síťovou knihovnu libcurl nelze načíst: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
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
        <translation>Hledání by vyžadovalo %1 výpočetních kroků, více než %2. Zvolte méně kroků nebo méně os.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Hledání nejlepší okluze...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kontrola kolizí
mezi zuby</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Výpočet kroků set-upu...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Kontrola bezpečnostních zón...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Vybraný abutment nelze zarovnat: úhel horního segmentu by byl příliš velký</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zub: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generování XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Výpočet okluze...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Výpočet kolizí...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Odstranění objektu</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Řez nemohl uzavřít řeznou plochu každého modelu: některé části zůstaly otevřené.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolizí mezi zuby</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Rozdělování objektu...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mezilehlá</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdáleností set-upu</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zezadu</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Pravý kondyl</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Levý kondyl</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incizální bod</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Opravdu chcete odstranit %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Vytváření obrysu...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentace zubů...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Přidávání kuželů...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Vzdálenost mezi body %1 a %2 je
    %3 mm v první porovnávané studii
    %4 mm ve druhé porovnávané studii

Zkontrolujte, zda jsou body zadány správně</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Vzdálenost mezi body %1 a %2 je
    %3 mm v modelu Mivo
    %4 mm v objemových datech (soubory DICOM)

Zkontrolujte, zda jsou body zadány správně</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Podezřelé body</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>počet bodů zadaných kolem zubu %1: %2; zadejte alespoň 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>obrys zubu %1 je prázdný; zadejte zub znovu</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>obrys zubu %1 neprochází body zadanými kolem něj; přesuňte je na dáseň kolem korunky</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>obrys zubu %1 neobklopuje body zadané kolem něj</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>obrys zubu %1 obepíná také zub %2; zadejte body zubu %1 mezi oběma zuby</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>uvnitř obrysu zubu %1 není žádná korunka; zadejte body kolem báze korunky</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>řez zubu %1 se kolem jeho korunky neuzavírá; zkontrolujte jeho obrys</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>horní čelisti</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>dolní čelisti</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>obrys zubu %1 vede podél okraje skenu; zadejte jej na dásni uvnitř skenu</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>čelist nebylo možné rozříznout podél obrysu zubu %1; zkontrolujte, zda vede kolem báze korunky</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Stěny „%1“ mají na hranách (%2) protichůdnou orientaci, kterou nelze sjednotit (jednostranná plocha). Řezy, vyplňování otvorů a booleovské operace tam mohou selhat.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>dáseň zbylá tam, kde se otvor %1 setkává s otvorem souseda, protíná sama sebe; zadejte body %1 mezi zuby o něco dál od bodů souseda</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>sken %1 protíná sám sebe u %2 a s ním i dáseň zbylá po řezu; zuby jsou vyříznuty</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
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
        <translation>Otvory se nepodařilo vyplnit.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Pro vyplnění otvorů tohoto modelu není dostatek paměti.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Otvor je příliš velký na vyplnění. Jsou jednotky modelu milimetry?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n hrana by zůstala otevřená</numerusform>
            <numerusform>%n hrany by zůstaly otevřené</numerusform>
            <numerusform>%n hran by zůstalo otevřených</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n hrana by byla sdílena více než dvěma stěnami</numerusform>
            <numerusform>%n hrany by byly sdíleny více než dvěma stěnami</numerusform>
            <numerusform>%n hran by bylo sdíleno více než dvěma stěnami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>povrch by protínal sám sebe v %n stěně</numerusform>
            <numerusform>povrch by protínal sám sebe ve %n stěnách</numerusform>
            <numerusform>povrch by protínal sám sebe v %n stěnách</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Díry nelze vyplnit: %1. Model zůstal beze změny.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>každá záplata nad okrajem otvoru by protínala model</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>otvor s %1 hranami v (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Vyplněné otvory: %1 z %2. Nevyplněné: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Otvory se nepodařilo vyplnit: %1 Model zůstal beze změny.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>záplata nad okrajem s %1 hranami by pokryla %2 mm², více než dvojnásobek %3 mm², které okraj obepíná</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>záplata nad okrajem s %1 hranami by přesahovala okraj o %2 mm, přičemž okraj měří %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Studie nemá zdravotní kartu.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Studie nemá záznam pacienta.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Zdravotní karta nemá název souboru.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Soubor %1 nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Zápis PDF pro %1 nelze spustit.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Stránku %1 zdravotní karty nelze začít.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Zdravotní kartu nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Zdravotní kartu nelze zapsat do %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Vytvořit nový implantát</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upravit implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovat knihovnu</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportovat knihovnu</translation>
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
        <translation>Nelze otevřít soubor anamnézy</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Nelze uložit soubor anamnézy</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Léčebný plán</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Vytváření 3D objektu</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>3D objekt by měl více než %1 trojúhelníků. Zkuste nižší kvalitu nebo vyšší práh.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Není k dispozici objem, ze kterého by šlo vytvořit 3D objekt.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Vrstvy objemu mají různou velikost.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatek paměti. Zkuste nižší kvalitu.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Vytváření 3D objektu bylo zrušeno.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Žádná část objemu neleží nad prahem.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Při prahu %1 by povrchem byla hranice samotného objemu, ne struktura v něm. Zvolte vyšší práh.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Soubor je příliš velký na soubor makra: %1 bajtů (nejvýše %2 bajtů).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Nejde o soubor makra</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>verze</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Chyba načítání</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Chyba při přidělování paměti</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Načítání souboru modelu</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Chyba při načítání souboru modelu</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovat soubory DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Soubory DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Vybraný soubor není platný soubor DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Pacient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Chcete importovat všechny soubory ze složky?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Nalezené soubory DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Načítání souborů DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Chyba při načítání souborů DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Upozornění při načítání</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>Poškozené soubory (%1) byly nahrazeny.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Slučování horních zubů</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Slučování dolních zubů</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Zdravotní karta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zvětšení</translation>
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
        <translation>Otevřít soubor artikulátoru</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Soubory artikulátoru (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Načítání souboru artikulátoru</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Chyba při načítání souboru artikulátoru</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Horní čelist nelze sloučit: booleovská operace selhala na %1. Nic nebylo přidáno.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Dolní čelist nelze sloučit: booleovská operace selhala na %1. Nic nebylo přidáno.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otevřít soubor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Soubory modelů (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nebyly nalezeny žádné objekty</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadřazený zub</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Pohled na implantát</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Vybrat soubor kefalometrie</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Soubory kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Kefalometrie s tímto názvem již existuje. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovat snímek</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Soubor kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Odstranit?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Chcete odstranit tuto kefalometrii? Tuto akci nelze vrátit zpět!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Načíst soubor studie</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Soubory studií (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Načítání souboru studie</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Chyba při načítání souboru studie</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Do tohoto případu nelze přidat další modely</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Načíst soubor modelu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba paměti</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Příprava modelů semi-pro...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatická segmentace není možná.
Zkuste obrysy zubů vymezit ručně.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentace zubů je dokončena!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Dávková segmentace zubů</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Tyto soubory byly přeskočeny, jejich výstupní soubor již existuje:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Vytvořit kontejner disku</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Vyberte složku kontejneru CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Soubory ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Ukládání studie</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukládání</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Chyba při ukládání souboru studie</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Vytváření souboru ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Chyba při vytváření souboru ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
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
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nový model</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Model byl změněn.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložit soubor modelu jako</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Soubor modelu (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Chyba při ukládání souboru modelu</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Soubory modelů (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Ukládání souboru modelu</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Ukládání studie</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Tento soubor bude uložen ve vašem počítači. Na serveru Kambrio se nezmění.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Zpráva o vrtací šabloně</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Zpráva o chirurgické šabloně</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Celkový přehled případu</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Jméno pacienta: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Číslo karty: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikální (y) změny vůči frankfurtské horizontále</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(kladné hodnoty směrem kraniálně)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagitální (z) změny vůči frontální rovině</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(kladné hodnoty směrem dopředu)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverzální (x) změny vůči střední sagitální rovině</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(kladné hodnoty směrem doleva)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikální (y) vzdálenosti vůči frankfurtské horizontále</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagitální (z) vzdálenosti vůči frontální rovině</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverzální (x) vzdálenosti vůči střední sagitální rovině</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Vrtací šablona</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Vlastnosti implantátu</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Zobrazí nebo skryje panel vlastností implantátu</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importovat soubor STL horní čelisti</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importovat soubor STL dolní čelisti</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importovat soubor STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importovat RTG soubor</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Soubory STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importování souboru STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Chyba při importu souboru STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnéza</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Pošta laboratoři</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Model byl nahrán, ale e-mail, který o tom informuje laboratoř, nebyl odeslán: %1

Odeslat e-mail znovu?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>nastavení pošty laboratoře je neúplné</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Název souboru nahrávaného modelu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export souboru STL k nahrání...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrání souboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt byl exportován. Nevypínejte počítač, dokud se nezobrazí další zpráva.
Zkontrolujte prosím svou e-mailovou schránku během příští hodiny</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Nahrávání souboru studie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model byl úspěšně nahrán.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Zadejte ID KLIENTA, kterému chcete tento model nahrát: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Nahrávání souboru studie</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generovat XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Návod k použití</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Obnovit rozvržení programu</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importovat kefalometrii</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Smazat kefalometrii</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Osobní údaje</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nový soubor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zavřít soubor modelu</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otevřít studii</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otevřít studii k porovnání</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exportovat viditelné objekty samostatně</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Zobrazit objem</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Zobrazit obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Zobrazit roviny</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Zobrazit objem ve vysoké kvalitě</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Zobrazit MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Zobrazit 3D objekty</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Zobrazit okluzi</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovat okluzi</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Zobrazit kolize</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Zobrazit okluzní kontakty</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Pohled DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramatický pohled</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Šest pohledů</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vlastní pohledy</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Pohled superpozice</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden pohled</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Čtyři pohledy</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dva pohledy</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Pohled na okluzi</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Otáčet objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Posouvat objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Měnit měřítko objektu</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Posunout střed otáčení</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vybrat bod</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohled zepředu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Pohled zezadu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohled zleva</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohled zprava</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohled shora</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohled zdola</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnovit pohled</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Zobrazit/skrýt všechny karty</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Zobrazit výchozí karty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Prohodit DICOM vpravo a vlevo</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Prohodit DICOM nahoře a dole</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Prohodit DICOM vpředu a vzadu</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Vytvořit 3D objekt z objemu</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Béžový</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Šedý</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otevřít soubor modelu k porovnání</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Načíst attachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Sloučit horní objekty</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Sloučit dolní objekty</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Sloučit horní objekty z pohledu</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Sloučit dolní objekty z pohledu</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Uložit soubor modelu</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobrazit mřížku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skrýt podstavce</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Skrýt levou stranu</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Skrýt pravou stranu</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivní pohled</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo pohled</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobrazit horní čelist</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobrazit dolní čelist</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Zobrazit obě čelisti</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Řez aktuální rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverzní řez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnovit řez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Měření bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Měření úseku</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Měření od referenčního bodu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Incizální schod</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Vertikální překus</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Promítnout na rovinu</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Tisknout měření</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Posunout aktuální rovinu dopředu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Posunout aktuální rovinu dopředu (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Posunout aktuální rovinu dozadu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Posunout aktuální rovinu dozadu (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Tisknout pohled</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Tisknout pohled (bílé pozadí)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Tisknout model zepředu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Tisknout model zleva 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Tisknout model zprava 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Tisknout model shora 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Tisknout model zdola 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Tisknout okluzi</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informace o modelu</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zamknout studii</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historie verzí</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden pohled</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všechny pohledy</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otevřít další model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovat modely</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Nahrát model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovat modely</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Zrušit superpozici</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Poloautomatický set-up</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Načíst krychli</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Načíst kouli</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Načíst ovál</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Načíst lichoběžník</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Počáteční poloha</translation>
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
        <translation>Měření</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometrie</translation>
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
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohledy</translation>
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
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Panely</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Motivy</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Velikosti attachmentů</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analýza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Nas&amp;tavení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D objekty</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Index PAR, pravý horní úsek:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Index PAR, přední horní úsek:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Index PAR, levý horní úsek:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Index PAR, pravý dolní úsek:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Index PAR, přední dolní úsek:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Index PAR, levý dolní úsek:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Index PAR, pravá bukální okluze:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Index PAR, incizální schod:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Index PAR, vertikální překus:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Index PAR, střední čára:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Index PAR, levá bukální okluze:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Soubor %1 nelze zapsat.</translation>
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
        <translation>Meziodistální šířky zubů:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Meziodistální výšky zubů:</translation>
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
        <translation>Měření 16 AŽ 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Měření 14 AŽ 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Měření 36 AŽ 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Měření 34 AŽ 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Měření Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>První panel nástrojů</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Druhý panel nástrojů</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Třetí panel nástrojů</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Tento dokument vychází z případu pacienta vytvořeného v programu %1 a z informací zadaných uživatelem tohoto programu. Uživatel programu %1 nese výhradní odpovědnost za případ pacienta a za správnost, úplnost a přiměřenost všech zadaných informací. Tento dokument nepředstavuje radu společnosti %1 ani jejích přidružených společností a partnerů v žádném konkrétním ani obecném případě a nenahrazuje diagnózu náležitě kvalifikovaného zubního specialisty. %1 a její přidružené společnosti &amp; partneři proto výslovně vylučují jakoukoli odpovědnost za přímé, následné, nahodilé, nepřímé, sankční či jiné škody vyplývající z tohoto dokumentu nebo s ním související, ani za jakékoli chyby či neúplnost informací zadaných do programu %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Jméno klienta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Datum vytvoření</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Reference klienta</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>tvůrci</translation>
    </message>
    <message>
        <source>view</source>
        <translation>pohled</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Okluze modelu</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Měření modelu</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Nahrazení objektu</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Vybrat objekt</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import se nezdařil</translation>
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
        <translation>Město:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Země:</translation>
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
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Datum skenu:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>PŘÍPAD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Uložit PDF jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Chyba při ukládání souboru PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Výpočet strippingu</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Objednávka byla úspěšně zadána.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Chyba vytváření 3D objektu</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rozsah objemu </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatek paměti. Zkuste nižší kvalitu.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Vybraný soubor obrázku nelze otevřít</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Otevřít dialog správy</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>Úč&amp;et</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Obnovit typy objektů měkké tkáně</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportovat attachmenty</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Načíst attachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Nahradit objekt</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Načíst kouli</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generovat PDF se šesti pohledy</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importovat kefalometrii</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Smazat kefalometrii</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Prohodit DICOM nahoře a dole</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Prohodit DICOM vpředu a vzadu</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Zobrazit MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detekovat kolize</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Pro %1 bylo dosaženo maximálního počtu attachmentů</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOKOL VRTÁNÍ</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Průměr implantátu</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Výška implantátu</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Průměr nástroje</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Výška po doraz</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Celkový Boltonův index: %1 %, očekávaný: %2 %, odchylka: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Částečný Boltonův index: %1 %, očekávaný: %2 %, odchylka: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström horní čelist S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, diskrepance: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström dolní čelist S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, diskrepance: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, očekáváno: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn horní čelist naměřeno %1 mm, očekáváno: %2 mm, odchylka: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn dolní čelist naměřeno %1 mm, očekáváno: %2 mm, odchylka: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus horní čelist očekáváno: %1 mm, dolní čelist očekáváno: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus horní čelist odchylka: %1 mm, dolní čelist odchylka: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich horní čelist očekáváno: %1 mm, levá strana naměřeno: %2 mm, levá strana odchylka: %3 mm, pravá strana naměřeno: %4 mm, pravá strana odchylka: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich dolní čelist očekáváno: %1 mm, levá strana naměřeno: %2 mm, levá strana odchylka: %3 mm, pravá strana naměřeno: %4 mm, pravá strana odchylka: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont součet horních řezáků: %1 mm, očekávaná přední šířka: %2 mm, očekávaná zadní šířka: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont horní čelist odchylka přední šířky: %1 mm, odchylka zadní šířky: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont dolní čelist odchylka přední šířky: %1 mm, odchylka zadní šířky: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Přední poměr (Anterio): %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Index PAR, součet:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Soubory modelů (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Soubory sítí (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Soubory OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Soubory PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Soubory VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Soubory obrázků (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sloučení</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Z horní čelisti není nic zobrazeno: zobrazte její model, zuby nebo attachmenty, abyste je mohli sloučit.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Z dolní čelisti není nic zobrazeno: zobrazte její model, zuby nebo attachmenty, abyste je mohli sloučit.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Není žádný viditelný objekt k exportu.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Modely sady modelů %1 byly nahrazeny. Pohledy zobrazují sadu modelů %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Nejprve otevřete studii s modely.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Práh povrchu (%1 až %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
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
        <translation>Objednáno</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizováno</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivováno</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Čeká na kontrolu</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Probíhá kontrola</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Čeká na vaše ověření</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Uživatelský účet</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server není dostupný</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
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
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Přihlášení bylo úspěšné!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Nyní jste přihlášeni.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID objednávky</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Jméno pacienta</translation>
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
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D modely</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Stav modelu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Poslední změna</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignéry</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Chyba výběru</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vyberte model ke stažení</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Uložit model jako</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Soubory QEL</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Stahování modelu</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model nebyl správně stažen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Modely alignérů</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Model jen pro čtení</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Tento model bude stažen v režimu jen pro čtení.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Tento název souboru nelze použít.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vyberte model k přijetí</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Již přijaté objednávky nelze přijmout znovu. Chcete-li zahájit novou objednávku, nahrajte tento model znovu, nebo kontaktujte Kambrio kvůli vyřízení této objednávky</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Objednávka</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Přijetím tohoto modelu se u Kambrio zahájí objednávka alignérů. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Opravdu chcete přijmout?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; místní soubor nebyl změněn.</translation>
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
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Předchozí krok</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Další krok</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolní</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Upravit kroky čelistí</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Zvolte řádky, ve kterých se každá čelist posouvá</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Upravit kroky zubu</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Zvolte řádky, ve kterých se vybraný zub posouvá</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Vypočítat vzdálenosti</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Uložit PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Uložit kroky alignérů jako diagram PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Výpočet vzdáleností alignérů</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Uložit soubor PDF jako</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Soubor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Název a datum</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Název případu:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Není načtena žádná geometrie</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Žádné alignéry</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žádné zuby</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Žádný set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Výpočet kroku %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Výpočet horního kroku %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Výpočet dolního kroku %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Výpočet strippingu pro 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Vytvořit zprávu</translation>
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
        <translation>Šířka %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu dolní</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu horní</translation>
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
        <translation>Naměřený index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Očekávaný index</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Horní řezáky – naměřeno</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Horní řezáky – očekáváno</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Horní řezáky – odchylka</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Dolní řezáky – naměřeno</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Dolní řezáky – očekáváno</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Dolní řezáky – odchylka</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Částečný index</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Očekávaný částečný index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Částečná odchylka</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Součet šesti horních</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Šest dolních – očekáváno</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Šest dolních – nadbytek</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Součet šesti dolních</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Šest horních – očekáváno</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Šest horních – nadbytek</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Celkový index</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Očekávaný celkový index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Celková odchylka</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Součet dvanácti horních</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Dvanáct dolních – očekáváno</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Dvanáct dolních – nadbytek</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Součet dvanácti dolních</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Dvanáct horních – očekáváno</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Dvanáct horních – nadbytek</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Přední poměr</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Horní čelist – prostor PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Horní čelist – prostor I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Horní čelist – prostor CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Horní čelist – prostor celkem</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Horní čelist – leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Horní čelist – leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Horní čelist – leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Horní čelist – leeway celkem</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Horní čelist – dostavba / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Dolní čelist – prostor PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Dolní čelist – prostor I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Dolní čelist – prostor CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Dolní čelist – prostor celkem</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Dolní čelist – leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Dolní čelist – leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Dolní čelist – leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Dolní čelist – leeway celkem</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Dolní čelist – dostavba / stripping</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Horní čelist – šířka zubů PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Horní čelist – šířka zubů I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Horní čelist – šířka zubů CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Horní čelist – šířka zubů celkem</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Dolní čelist – šířka zubů PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Dolní čelist – šířka zubů I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Dolní čelist – šířka zubů CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Dolní čelist – šířka zubů celkem</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Součet horních řezáků (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Horní čelist vpředu – naměřeno</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Očekávaná přední šířka</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Horní čelist vpředu – odchylka</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Horní čelist vzadu – naměřeno</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Očekávaná zadní šířka</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Horní čelist vzadu – odchylka</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Dolní čelist vpředu – naměřeno</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Dolní čelist vpředu – odchylka</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Dolní čelist vzadu – naměřeno</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Dolní čelist vzadu – odchylka</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Horní čelist vpravo – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Horní čelist vpravo – odchylka</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Horní čelist vlevo – naměřeno</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Horní čelist vlevo – odchylka</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Horní očekáváno (vpravo)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Horní očekáváno (vlevo)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Dolní čelist vpravo – naměřeno</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Dolní čelist vpravo – odchylka</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Dolní čelist vlevo – naměřeno</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Dolní čelist vlevo – odchylka</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Dolní očekáváno (vpravo)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Dolní očekáváno (vlevo)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Součet dolních řezáků</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Horní čelist – očekáváno</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchylka horní čelisti</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Horní čelist – naměřeno</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Dolní čelist – očekáváno</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchylka dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Dolní čelist – naměřeno</translation>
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
        <translation>Úhel 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Úhel 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Rozdíl 36/46 BC k 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Osa z mřížky</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nová osa</translation>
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
        <translation>Prostorově</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Podél mřížky</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Pravý horní úsek</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Přední horní úsek</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Levý horní úsek</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Pravý dolní úsek</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Přední dolní úsek</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Levý dolní úsek</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Pravá bukální okluze</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Incizální schod</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Vertikální překus</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Střední čára</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Levá bukální okluze</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš malý&lt;/b&gt; vzhledem k celkové šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš velký&lt;/b&gt; vzhledem k celkové šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš malý&lt;/b&gt; vzhledem k celkové šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš velký&lt;/b&gt; vzhledem k celkové šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš malý&lt;/b&gt; vzhledem k šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš velký&lt;/b&gt; vzhledem k šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš malý&lt;/b&gt; vzhledem k šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš velký&lt;/b&gt; vzhledem k šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Částečná analýza:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Celková analýza:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Chcete-li zahájit analýzu, vyberte zub na kartě analýzy.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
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
        <translation>%1 součet S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 součet S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 diskrepance</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norma</translation>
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
        <translation>Výsledek analýzy</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Poloautomatická</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatická segmentace u tohoto modelu není možná.
Zkuste obrysy zubů vymezit ručně.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Zvolte režim segmentace.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Zuby jsou oříznuty.
 Přejděte na „Segmentace zubů“ a přidejte kužele.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentace zubů je dokončena!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Měření zámků</translation>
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
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Barva mřížky</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Oblouk horní čelisti</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Měření oblouku horní čelisti</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Oblouk dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Měření oblouku dolní čelisti</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktivní měření</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Osa symetrie</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symetrie horní čelisti vlevo</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symetrie horní čelisti vpravo</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symetrie dolní čelisti vlevo</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symetrie dolní čelisti vpravo</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktivní horizontální rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktivní sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktivní frontální rovina</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Body obrysu zubu</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Nedokončené obrysy zubů</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Obrysy zubů</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Osa zubu</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>3D oblouk horní čelisti</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>3D oblouk dolní čelisti</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Body 3D oblouku 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Body 3D oblouku 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Žlutý oblouk zámků</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Modrý oblouk zámků</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Červený oblouk zámků</translation>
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
        <translation>Ostatní prvky</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Základní model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Zrušit </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Obnovit výchozí </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Oddělovač desetinných míst</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Podle operačního systému</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Tečka</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximální velikost přidávaných snímků (v pixelech)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Neořezávat snímky</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nepoužívat na RTG</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formát označení zubu:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Vzdálenost očí ve stereo režimu (v mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximální hodnota červené ve stereo režimu</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximální hodnota azurové ve stereo režimu</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Počáteční otočení sagitálních pohledů (ve stupních)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Krok posunu v režimu polohování</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Povolit spuštění jen jedné kopie aplikace</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Zobrazit pravítko</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Zobrazit souřadnicový systém</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exportovat měření a analýzy do souboru XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Vždy exportovat statistiku okluze do souboru XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Zobrazit roviny na konci měření</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Vytvořit úseky indexu PAR z měření zubů</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Zobrazit lesklé modely</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Zobrazit tipy</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Nastavit vlastní widget při spuštění</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Povolit režim vlastního widgetu</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Povolit režim karet</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Při spuštění zobrazit informace o nové verzi</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Výška řezáků</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Jeden krok otočení (ve stupních)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Jeden krok posunu (v mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Násobitel pohybu měkkých tkání</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Velikost měřicí roviny</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Průhlednost měřicí roviny</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Velikost měřicího bodu</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Zobrazit jen obrys implantátu</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Posouvat a otáčet implantáty ve 3D pohledu</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Zobrazit dialog s informacemi o importu DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Velikost roviny</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Vždy otevírat modely z následující cesty</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Vybrat  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Použít adresu aktualizací</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Cesty</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Mřížka roviny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Mřížka roviny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Mřížka roviny ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Zobrazit mřížku při spuštění</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>První doplňkový štítek snímku</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Druhý doplňkový štítek snímku</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Třetí doplňkový štítek snímku</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Čtvrtý doplňkový štítek snímku</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Pátý doplňkový štítek snímku</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Použít tento štítek</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Vybrat ikonu</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Hostitel FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Port FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Uživatel FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Heslo FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Povolit nešifrované FTP, když server nenabízí TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Upozornění: bez TLS se heslo FTP, jména pacientů a studie přenášejí nešifrovaně a lze je cestou přečíst.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Spravovat složky FTP laboratoře</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Hostitel služby laboratoře</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Hostitel SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Uživatel SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Heslo SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Schránka objednávek</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Hostitel aktualizací</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Schránka zpětné vazby</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Hostitel SMTP zpětné vazby</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Heslo SMTP zpětné vazby</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Jen systémové certifikáty</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Certifikační autorita laboratoře</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certifikáty (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Z tohoto souboru nelze přečíst žádný certifikát; nebude považován za důvěryhodný.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>Navíc k systémovým je důvěryhodný %n certifikát.</numerusform>
            <numerusform>Navíc k systémovým jsou důvěryhodné %n certifikáty.</numerusform>
            <numerusform>Navíc k systémovým je důvěryhodných %n certifikátů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoř</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Kost </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Oblouky horní čelisti</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Oblouky dolní čelisti</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Vyberte ikonu pro štítek</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Bezpečnostní zóna je nastavena pod bezpečnou hodnotu (%1 mm). Nedoporučujeme ji používat. Chcete přesto pokračovat?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Nastavení se uplatní po restartu aplikace</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Hodnoty zubů</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Tvary oblouku</translation>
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
        <translation>Soubory obrázků (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobrazit zámky</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Zobrazit oblouky</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Vypočítat začátek a konec oblouků</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Tvar oblouku</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Začátek oříznutí</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Konec oříznutí</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Měřítko X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Měřítko Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Otočení X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Otočení Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Otočení Z</translation>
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
        <translation>Posun středového bodu</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Zobrazit Boltona</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Délka oblouku</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Šířky zubů</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Šířka 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Šířka 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NEDEFINOVÁNO)</translation>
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
        <translation>Oblouky již začínají a končí v nejkrajnějších kontaktních bodech zubů (nebo žádný zub nemá oba kontaktní body): nic nebylo změněno.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animace virtuálního artikulátoru</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruze</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Otáčení kolem kondylů</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Otáčení kolem pravého kondylu</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Otáčení kolem levého kondylu</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Vyšetření artikulátoru</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Smyčka</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Vypočítat okluzi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimální hodnota</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximální hodnota</translation>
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
        <translation>stupně</translation>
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
        <translation>Výběr attachmentu</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Zapuštěný</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiný</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Vybrat typ</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Vybrat tvar</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Vybrat velikost</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Bukální</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Linguální</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Povolit volný pohyb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Měření zámků</translation>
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
        <translation>Krok otočení:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Otočit ve směru hodin</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Otočit proti směru hodin</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Sada zámků</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Vybrat sadu zámků</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Sejmout zámky</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Kopírovat polohy z...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otáčet model</translation>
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
        <translation>Zámek</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Knihovna:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Zámek:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Použít zámek</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Vzdálenost od hrany:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulace:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Vzdálenost od předchozího:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Zapnout zpřesnění</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Poloha řezu:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Vzdálenost od hrany:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dovnitř</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Měření zámků</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Přijmout a oblouky</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Přijmout vše</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Přijmout horní zámky</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Přijmout dolní zámky</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Zámky na obloucích</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Umístit na oblouk, zkontrolovat kolize</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Umístit na oblouk, obnovit polohy</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Seznam použitých zámků</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Katalogový seznam</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Odeslat model na server!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generovat XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušit přijetí</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Vypnout zpřesnění</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Zrušit přijetí horních zámků</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Zrušit přijetí dolních zámků</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (vpravo)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (vlevo)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Knihovny zámků nejsou nainstalovány. Z tohoto důvodu nebude IPA fungovat.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Zuby nemají měření. Z tohoto důvodu nebude IPA fungovat.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Vybrat sadu zámků pro:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Nahradit zámek na:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Poloha zámku: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Uložit XML zámků jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Soubor %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Zámky nelze umístit na dolní oblouk, protože tento oblouk nemá oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Zámky nelze umístit na horní oblouk, protože tento oblouk nemá oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Zámky nelze umístit na oblouky, protože tyto oblouky nemají oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Zámky nelze umístit na oblouk</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolizí mezi zuby</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Kopírovat polohy</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopírovat z:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Zámek použitý v tomto případě:</translation>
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
        <translation>Název</translation>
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
        <translation>Očekávaná</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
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
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Výsledky do souboru</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Obnovit všechny body</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Zobrazit názvy bodů</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Zobrazit pomocný obrázek</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Kreslit měkké tkáně</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Vymazat měkké tkáně</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Pomocná čára</translation>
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
        <translation>Velikost bodu</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Velikost popisku</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Obnovit úpravy</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Pomocné čáry</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Posunout podél pomocné čáry</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Obkreslení</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>K porovnání</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Čáry</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Měkké tkáně</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Porovnat hodnoty</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Chirurgická zpráva</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Vyberte první kalibrační bod</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Vyberte druhý kalibrační bod</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Změnit název čáry</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Vytváření kefalometrie</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Upravit kefalometrii</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat snímek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Kefalometrii nelze provést bez nastaveného kefalometrického snímku.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Chcete snímek kalibrovat? Bez kalibrace nebudou lineární výsledky analýzy k dispozici</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Chcete přepsat existující kefalometrii provedenou na tomto snímku?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Chyba souboru</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Nelze načíst soubor kefalometrie</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Kefalometrii nelze načíst kvůli neplatnému souboru XML</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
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
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Chcete přidat snímek výsledků?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Zadejte název snímku:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kefalometrický snímek není definován</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nelze dokončit. Nebyly zadány všechny body</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Tato sada modelů nemá žádné snímky. Kefalometrický RTG snímek je v sadě modelů %1: vyberte tuto sadu, abyste jej mohli trasovat.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Tato sada modelů nemá žádné snímky. Snímky jsou v sadě modelů %1: vyberte tuto sadu, nebo přidejte RTG snímek k této sadě na panelu Snímky.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Tato sada modelů nemá žádné snímky. Nejprve přidejte RTG snímek na panelu Snímky.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Vyberte první bod</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Vyberte druhý bod</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Vyberte typ funkce</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Vzdálenost bod–bod</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Vzdálenost bod–přímka</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Vzdálenost přímka–přímka</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Úhel ze 3 bodů</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Úhel ze 2 přímek</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Vzdálenost bod–bod v rovině</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Poměr</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Znaménková vzdálenost bod–bod v rovině s referenčním bodem</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Znaménkový úhel ze 3 bodů</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Znaménková vzdálenost bodu od přímky</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Rozdíl délek úseček</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Součet funkcí</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Název bodu</translation>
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
        <translation>Barva</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Promítnout bod na přímku</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Střední bod</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Průsečík přímek</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Otočit bod</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Skrýt tento bod</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Přidat bod</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Uložit bod</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Odstranit vybraný bod</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Název čáry:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Značka:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Kolmice v prvním bodě</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Neukončit čáru v prvním bodě</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Kolmice ve druhém bodě</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Neukončit čáru ve druhém bodě</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Rovnoběžně s X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Rovnoběžně s Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Skrýt tuto čáru</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Přidat čáru</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Uložit čáru</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Odstranit vybranou čáru</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Název funkce</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Vyberte první argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Vyberte druhý argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Vyberte třetí argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Vyberte čtvrtý argument</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standardní hodnota</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Směr pravého úhlu</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Přidat funkci</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Uložit funkci</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Odstranit vybranou funkci</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Zobrazit všechny body</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Přidat pomocný obrázek</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Seznam bodů:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Předchozí bod</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Další bod</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Upravit název analýzy</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Upravit body</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Upravit čáry</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Upravit funkce</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Upravit pomocné obrázky</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Výchozí pravá</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Výchozí levá</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Výchozí ruská</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Soubory obrázků (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Uložit XML kefalometrie jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Vyberte bod</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Vyberte čáru</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Vyberte funkci</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Typ funkce není vybrán</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Chyba uložení funkce</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Argumenty funkce nesmějí být stejné</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Argumenty funkce nejsou vybrány</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Chyba přidání funkce</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Název funkce je prázdný</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Značka funkce je prázdná</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Název funkce již existuje</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Značka funkce již existuje</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Odchylka funkce je špatně definována. Musí to být číslo různé od 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Uložit funkci jako novou</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Vyberte bod k promítnutí</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Vyberte čáru k promítnutí</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Vyberte bod k otočení</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Vyberte středový bod</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Vyberte střed otáčení</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Vyberte bod k otočení</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Vyberte čáru promítnutí</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Vyberte bod k promítnutí</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Vyberte první bod pro střední bod</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Vyberte druhý bod pro střední bod</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Vyberte první protínající čáru</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Vyberte druhou protínající čáru</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Čáry nesmějí být stejné</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Chyba přidání bodu</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Název bodu je prázdný</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Značka bodu je prázdná</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Název bodu již existuje</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Značka bodu již existuje</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Uložit bod jako nový</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Chyba odstranění bodu</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Bod je použit ve funkci!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Chyba přidání čáry</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vyberte body čáry</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Vybrané body čáry musí být různé</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Název čáry je prázdný</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Značka čáry je prázdná</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Značka čáry již existuje</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Čára obsahující tyto body již existuje: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Uložit čáru jako novou</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Název čáry již existuje</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Vyberte modely k superpozici</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>První model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Druhý model</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Přípona kódu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Zobrazované jméno</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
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
        <translation>Skrýt gingivu</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Zámky na obloucích</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Jen vybraný zub</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Jen obrysy</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovat okluzi</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Druhý bod otáčení</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Omezení pohybu</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Načíst attachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Načíst negativní attachment</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment z katalogu</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Skrýt attachmenty</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Skrýt negativní attachmenty</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Skrýt ostatní attachmenty</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Kolize</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Průnik</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Spusťte segmentaci: model se analyzuje a vy zvolíte režim.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Dolní čelist: zadejte alespoň čtyři body kolem každého dolního zubu, potom stiskněte Další.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Horní čelist: zkontrolujte obrysy; chybějící vytvořte nebo zadejte znovu.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Dolní čelist: zkontrolujte obrysy; chybějící vytvořte nebo zadejte znovu.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Horní čelist: nastavte kužel každého zubu.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Dolní čelist: nastavte kužel každého zubu.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Zuby jsou vyříznuty. Stiskněte Další pro přípravu set-upu.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Horní čelist: vyberte zub a zadejte alespoň čtyři body kolem něj; potom další zub. Po dokončení stiskněte Další.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Zrušit segmentaci</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Vyberte zub výše a pak klikněte pravým tlačítkem alespoň na čtyři body na dásni kolem něj. Bod lze přetáhnout levým tlačítkem myši.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Přidat bod</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstranit bod</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Odstranit obrys</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Tažení</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Body obrysu, které na každé straně následují tažený bod</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Vytvořit obrys</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Přijmout obrysy</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Najít obrysy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Velikost kužele</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Otočení kužele</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Chcete-li změnit osu zubu, vyberte zub na kartě obrysů.
Potom přidejte kužele.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Chcete-li začít vymezovat obrysy, vyberte zub na kartě obrysů.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Chcete-li změnit osu zubu, vyberte zub na kartě obrysů.
Potom ořízněte zuby.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Vytvořit alignéry</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Kroky alignérů z počáteční do konečné polohy</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Vytvořit podle poloh</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Kroky alignérů přes každou polohu mezi počáteční a konečnou</translation>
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
        <translation>Největší posun mezi dvěma požadovanými kroky</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> st.</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Největší otočení mezi dvěma požadovanými kroky</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Vypočítat kroky</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Předchozí požadovaný krok</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Další požadovaný krok</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadřazený zub</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otevřít soubor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Soubory modelů (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nebyly nalezeny žádné objekty</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Zámky nelze umístit na oblouk</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Zámky nelze umístit na dolní oblouk, protože tento oblouk nemá oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Zámky nelze umístit na horní oblouk, protože tento oblouk nemá oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Zámky nelze umístit na oblouky, protože tyto oblouky nemají oprávnění</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentace zubů se nezdařila!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Žádné obrysy</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Definujte alespoň jeden obrys</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Zkontrolujte obrysy na: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdáleností set-upu</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Zadejte více bodů.
Vytvoření obrysu se nezdařilo! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Všechny obrysy jsou přijaty!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Všechny obrysy jsou připraveny!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Vytvořte alespoň 1 obrys</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Po přijetí stávajících obrysů nebude možné definovat další!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Hledání obrysů u tohoto modelu není možné.
Zkuste ruční režim.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Hledání obrysů je dokončeno!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentace zubů je dokončena!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Vybráno: ŽÁDNÝ</translation>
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
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Krok vybraného zubu</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Přidat polohu</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Nová poloha ze zubů v jejich současném postavení</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up z oblouku</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up ze zámků</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up z 3D oblouku</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Vzdálenosti zubů</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vybráno</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Čelisti</translation>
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
        <translation>Otočení [st.]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Kroky alignérů</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Max. posun [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Max. otočení [st.]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Jen horní čelist</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Jen dolní čelist</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Zobrazit křivky</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Křivky v globálním rozsahu</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Simulovat měkké tkáně</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Poloha zubu ze set-upu</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Poloha zubu z modelu</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Vybráno: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Snímek nad set-upem</translation>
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
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Větší</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menší</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Naklánět s pohledem</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Pravým kliknutím umístíte bod. Levým tlačítkem klikněte na bod a tažením jej posuňte.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Přibližujte a oddalujte kolečkem myši</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Obnovit body</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopírovat rozvržení</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Změnit název rozvržení</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Jen horní čelist: %1 kroků</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Jen dolní čelist: %1 kroků</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Obě: %1 kroků</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Počáteční horní poloha</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Počáteční dolní poloha</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Poloha horního alignéru – %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Poloha dolního alignéru – %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Mezi počáteční a konečnou polohou se žádný zub nepohybuje: nejsou žádné kroky alignérů k vytvoření. Nejprve zvolte konečnou polohu set-upu.</translation>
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
        <translation>Zezadu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Shora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastavit poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastavit snímek</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastavit nejnovější poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastavit nejstarší poznámku</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastavit model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Přidat bod panoramatu</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Vytvořit panoramatický pohled</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstranit bod</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Přidat bod před</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Přidat bod za</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Odstranit všechny body</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Odstranit bod nervu</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Přidat bod nervu před</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Přidat bod nervu za</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>Pohledy 2 x 2</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>Pohledy 1 + 3</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Přizpůsobit pohled</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Není načten žádný objem</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Pokud pacient ukončil růst</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNÓZA – upravit polohu řezáků a vyčkat na pubertu</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problémy se skusem</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Předozadní</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transverzální</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikální</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Typ vady</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Třída I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Třída II, odd. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Třída II, odd. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Třída III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skeletální</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentální</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Zkřížený skus</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Nůžkový skus</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymetrie</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletální asymetrie</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dentální asymetrie</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Hluboký skus</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Otevřený skus</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Zkřížený skus přední/zadní</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Přední otevřený skus</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Přítomné mléčné zuby</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopická erupce</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Nadpočetné zuby</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Opožděná erupce zubů</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylóza mléčných molárů</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozice</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primární porucha erupce</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatické posunutí zubů</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Chybějící stálé zuby</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Stěsnání</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Jen zámky</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Doplňkové</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletální vada</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dentální vada</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémy</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Věk</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Dospělý</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Vada</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Další onemocnění</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontická léčba</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Léčit</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Doplňkové aparáty</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Neléčit</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Léčba orto/perio/protet/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Nutná chirurgická léčba</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontická léčba (kamufláž)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Dítě</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Ukončený růst</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Další onemocnění</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Doplňkové aparáty</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Účinnost léčby</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopedická léčba</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problém s růstem</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Předléčba</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observace a léčba</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Úzká čelist</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Bez ortopedického účinku</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Věk pacienta</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Věk &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Věk 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Věk &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Třída 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>V pubertě</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Po pubertě</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Třída 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korekce předního zkříženého skusu</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Horní, nebo dolní čelist</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Věk &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Věk &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Vada v rodině?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Vada v rodině</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Bez vady v rodině</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Krátký / dlouhý obličej</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Léčit </translation>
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
        <translation>dospělý</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>dítě</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Pacient ukončil růst</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Další onemocnění (např. perio, TMK, mnoho chybějících zubů, jiné) vyžadující specializovanou léčbu</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Růst ovlivňuje výsledky léčby</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Nutný chirurgický zákrok</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontická léčba s doplňkovými aparáty (kamufláž)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Nutná ortopedická / funkční léčba</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Růst ztěžuje léčbu</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Doporučena počáteční / omezená léčba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observace, poté ortodontická léčba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observace, poté ortodontická léčba (případně kamufláž)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Vady třídy 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Vady třídy 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Hluboký skus/krátký obličej, otevřený skus/dlouhý obličej</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Nutný ortopedický účinek</translation>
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
        <translation>Vada se týká:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Dolní čelist</translation>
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
        <translation>Měl někdo v rodině podobnou vadu?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Pacient v pubertě</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Po pubertě</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Je kamufláž možná?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Pacient před pubertou nebo na jejím začátku?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Obličejová maska</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Bollardovy dlahy</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Observace</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>V rodině</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Věk: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Deskový aparát</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Věk: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatinální implantáty</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Věk: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Na věku nezáleží</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNÓZA</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>LÉČIT</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NELÉČIT</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NELÉČIT aparátem</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NELÉČIT – dočasně</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNÓZA – vyčkat na pubertu</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNÓZA – chirurgická léčba</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNÓZA – kamuflážní léčba</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNÓZA – léčba ke korekci předního zkříženého skusu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Klinické vyšetření</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Řeč</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporce obličeje</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingivální úsměv</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Při úsměvu</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Černé koridory</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Rozsah pohybu dolní čelisti</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporce zubů</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Stavba gingivy</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Ústní hygiena</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesionální hygiena</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Nutné ošetření</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Záněty</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Další poznámky</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Zánět</translation>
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
        <translation>RTG zubů</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibulární klouby</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Při zavřených ústech</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Při otevřených ústech</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Objemová tomografie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správně</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nesprávně</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Řeč správná</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Řeč nesprávná</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Zakrývá ret při úsměvu nadměrně horní řezáky?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>V normě</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Omezený</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingiva v pořádku</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingiva není v pořádku</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 – špatná</translation>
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
        <translation>10. Je nutná profesionální hygiena?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitida</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontitida</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Další poznámky?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Vrtací šablona</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Údaje o pacientovi</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Panoramatická křivka je vytvořena</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantáty v horní čelisti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Vrtací šablona</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Vybrat oblast</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Dodatečná výška</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>S pouzdry</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Plná báze</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vložky</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Průměr vložky</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Výška vložky po doraz</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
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
        <translation>Pouzdra</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Zjistili jsme, že:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nervy nejsou vytvořeny</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nervy jsou skryty</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantáty jsou skryty</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Chcete přesto vytvořit vrtací šablonu?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Vytvořit vrtací šablonu</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostních zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Zkontrolujte vzdálenost mezi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Chyba při vytváření vrtací šablony</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Při vytváření některých částí vrtací šablony nastal problém</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnéza – JEN PRO ČTENÍ</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Datum anamnézy:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Obnovit hlavní složku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Vytvořit složku</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Zablokovat soubor modelu</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Zablokovat a stáhnout soubor modelu</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Odblokovat vybraný soubor modelu</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Smazat tento soubor</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Vytvoření složky</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Název složky: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Uložit soubor jako</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Stahování modelu</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Otevřít model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Chcete otevřít stažený model?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ZABLOKOVÁNO pro klienta</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Odesláno klientovi ke kontrole</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Odesláno klientem</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Přijato klientem</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Předvolby:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Celý rozsah</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Kost</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Měkká tkáň</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Dýchací cesty</translation>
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
        <translation>Vytvořit 3D objekt</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Nejnižší</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Nejvyšší</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masky</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Vytvořit masku</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Vytvořit prázdnou masku</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Přidat body masky</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Odstranit body masky</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Velikost štětce:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Změnit název</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Odstranit masku</translation>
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
        <translation>Vytváření 3D objektu</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatek paměti. Zkuste nižší kvalitu.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Chyba vytváření 3D objektu</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Nedostatek paměti. Chcete vymazat historii kroků zpět a zkusit to znovu?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Změnit název masky</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Nástroj nejlepší okluze</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Najít nejlepší okluzi pro objekt</translation>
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
        <translation>Posun v ose X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Posun v ose Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Posun v ose Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Otočení kolem osy X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Otočení kolem osy Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Otočení kolem osy Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Použít posun při výpočtu</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Velikost kroku (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Použít otočení při výpočtu</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Velikost kroku (stupně)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Požadované výpočetní kroky: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Zezadu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Shora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastavit poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastavit snímek</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastavit nejnovější poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastavit nejstarší poznámku</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Nastavit minimální vzdálenost zubu</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Nastavit meziální stripping zubu</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Nastavit distální stripping zubu</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Nastavit minimální vzdálenost zubu</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdálenost:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Nastavit distální stripping zubu (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Nastavit meziální stripping zubu (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastavit model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Roviny mřížky</translation>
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
        <translation>Otočení (stupně)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Zákonní zástupci</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Typ průkazu totožnosti</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Číslo průkazu totožnosti</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Přidat nového zákonného zástupce</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdit ukončení</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Opravdu chcete skončit bez uložení?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Občanský průkaz</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Řidičský průkaz</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovní pas</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Jiný</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Jméno: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Příjmení: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Rodné číslo: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Typ průkazu totožnosti: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Jaký typ?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Číslo průkazu totožnosti: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefonní číslo: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Vyplňte formulář</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Vyplňte povinná pole</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávný. Zkontrolujte jej a zadejte znovu</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Pole zůstalo prázdné</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Chcete přidat zákonného zástupce bez e-mailu?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Otevřít soubory DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Načíst soubor modelu</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Odstranit podstavce</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Odstranit skryté objekty</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okluze</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Rozdělit objekt</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Otevřete sérii CBCT a nastavte okno obrazu.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Nastavte okno objemu tak, aby byla vidět kost.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Kost</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Načtěte modely čelistí a orientujte je.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modely</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Zobrazte jednu čelist a odstraňte objekty, které nepotřebujete.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Objekty</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Zadejte čáru kolem modelu a odřízněte jeho podstavec.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Podstavce</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Zkontrolujte modely ve čtyřech pohledech.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Pohledy</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Zkontrolujte okluzi modelů.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Okluze</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Položte modely přes objem CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Superpozice</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Rozdělte objekty na jejich části.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Rozdělení</translation>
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
        <translation>Jak přidat nový model?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Přidat jen 3D model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Sloučit jej s jiným modelem</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Průměr implantátu</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Délka implantátu</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Úhel abutmentu</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Otočení abutmentu</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingivální výška</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Délka korunky</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Vedoucí abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Zarovnat abutment</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Dva válce</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Vodicí pouzdro se dvěma válci</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Vzdálenost válců</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Vnitřní průměr pouzdra</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Délka pouzdra</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Otočení pouzdra</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Výška pouzdra nad implantátem</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Exportovat části šablony</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Opravdu chcete odstranit vybraný implantát?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostních zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Zkontrolujte vzdálenost mezi</translation>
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
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Složka pro nahrávání %1 chybí nebo do ní nelze zapisovat.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Exportované objekty: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrání souboru</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekty byly exportovány. Nevypínejte počítač, dokud se nezobrazí další zpráva.
Zkontrolujte prosím svou e-mailovou schránku během příští hodiny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Sledovat vybraný implantát</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Posun podél implantátu</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Tvůrce implantátů</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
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
        <translation>Zobrazit všechny vrstvy</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Vrstva implantátu</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Počet segmentů</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Posun vrstvy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Zadejte název výrobce.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Zadejte název řady.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Zadejte název implantátu.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implantát „%1 - %2 - %3“ již je v knihovně implantátů!
Změňte název implantátu.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implantát musí mít alespoň jeden segment.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Průměr</translation>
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
        <translation>Úhel</translation>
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
        <translation>Knihovna implantátů</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Přidat wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Použít implantát</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Opravdu odstranit vybraný implantát?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importováno implantátů: %1. Přeskočeno: %2. Přepsáno: %3.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovat knihovnu</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Knihovna implantátů (*.il);;Knihovna implantátů (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import byl úspěšně dokončen</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import implantátů</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Nebyly importovány žádné implantáty.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba při importu knihovny</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Nalezené implantáty připravené k importu: %1</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exportovat knihovnu implantátů</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Exportovat jen vybrané implantáty [Ano], nebo všechny implantáty [Ne]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Knihovna implantátů (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Chyba při exportu knihovny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Zamknout implantáty</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Chránit implantáty modelu proti posunutí heslem</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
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
        <translation>Pouzdra</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Bezpečnostní zóny</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Změnit název</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Zamknout / odemknout pohyb</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Nastavit jako maxilární</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Nastavit jako mandibulární</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Nastavit jako vedoucí implantát</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Zarovnat k vedoucímu implantátu</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Nastavit jako vedoucí abutment</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Zarovnat abutment k vedoucímu abutmentu</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Vedoucí</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Zámek implantátů</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implantáty již jsou zamčeny!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Nalezená scan body budou přidána do knihovny scan body a jejich soubory odstraněny z datové složky. Pokračovat?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Knihovna implantátů</translation>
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
        <translation>Delší implantát</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Zúžit</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Rozšířit</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Zkrátit</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Prodloužit</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importovat scan body</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upravit implantát</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Exportovat vložky a pouzdra</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Nahradit implantát</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importovat implantát do knihovny</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Přidat scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Odstranit scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Zobrazit abutmenty</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingivální výška</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Délka korunky</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Zobrazit scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generování implantátu se nezdařilo!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implantát s tímto názvem již existuje. Přepsat?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Soubory STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Uložit vložku jako</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Uložit pouzdro jako</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Soubor %1 nelze zapsat</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nalezená scan body připravená k importu: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Chyba při importu scan body</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import byl úspěšně dokončen</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importováno scan body: %1.
Přeskočeno: %2.
Přepsáno: %3.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Možnosti importu knihovny implantátů</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Přepsat knihovnu (smazat současnou knihovnu a importovat novou)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Připojit ke knihovně (přepsat existující implantáty)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Připojit ke knihovně (přeskočit existující implantáty)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Možnosti importu knihovny scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Přepsat knihovnu (smazat současnou knihovnu a importovat novou)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Připojit ke knihovně (přepsat existující scan body)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Připojit ke knihovně (přeskočit existující scan body)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Zahájit anamnézu</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nový dotazník</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Vyplněné dotazníky</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Lékařské anamnézy</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Nová lékařská anamnéza</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Léčebné plány</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Nový léčebný plán</translation>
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
        <translation>Změnit</translation>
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
        <translation>Název anamnézy:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Přidat otázku</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Uložit otázku</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Otázka:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Šablona odpovědi</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Odstranit otázku</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Posunout otázku nahoru</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Posunout otázku dolů</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Uložit otázku jako novou</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Chyba přidání otázky</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Otázka je prázdná</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Chyba uložení otázky</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Chyba vytvoření</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Název je prázdný</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Zamčeno heslem</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Zámek aktuální relace</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Pohyby implantátů</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Pohyby objektů</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Seskupování objektů</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Informace o zamčení studie</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Měření makroprogramu</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Název makroměření</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makroměření</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Typ měření</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Měření incizálního schodu</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Měření vertikálního překusu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Řez aktuální rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverzní řez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnovit řez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Měření úseku</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Měření plochy úseku</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Měření bod–rovina</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Incizální schod</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Vertikální překus</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Měření od referenčního bodu</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Vodicí čára</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Změnit název</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Odstranit měření</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Pokračovat ve výběru</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Dokončit výběr</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Zobrazit řez</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Odstranit viditelná měření</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Promítnout vybrané měření</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Promítnout všechna měření</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Nepromítat žádné měření</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Odstranit rovinu</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Odstranit viditelné roviny</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Nastavit pohled na rovinu</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Odstranit vodicí čáru</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Odstranit viditelné vodicí čáry</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Přidat makro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importovat makro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportovat makro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Odstranit makro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Přidat měření</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Měřit</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Změnit název a typ</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Aktualizovat polohu</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Vymazat body</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Roviny, řezy a měření</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Makroprogramy</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobrazit zámky</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Souřadnicové roviny</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Roviny</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Vodicí čáry</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Makroměření</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Přidat nové makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Název makra:</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Odstranit vybrané</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Tato operace smaže všechny poznámky a fotografie. Chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Kontrolní součet nebyl nalezen</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Podrobnosti kontrolního součtu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Počítadlo změn</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digitální podpis</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informace o modelu</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model je originální</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model byl změněn</translation>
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
        <translation>Vybrat sadu pohybu</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Sada pohybu %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otáčet model</translation>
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
        <translation>Knihovna:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Použít aparát</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Vzdálenost od hrany:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulace:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Vzdálenost zámku od hrany:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušit přijetí</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Knihovny pohybu nejsou nainstalovány. Z tohoto důvodu nebude Pohyb fungovat.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Zuby nemají měření. Z tohoto důvodu nebude Pohyb fungovat.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Vybrat sadu pohybu pro:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Nahradit pohyb na:</translation>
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
        <translation>Informace o poznámce</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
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
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Změnit poznámku</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Přidat oblast poznámky</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Vymazat oblast poznámky</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Odstranit poznámku</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Tisknout vybranou poznámku</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Tisknout všechny poznámky</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Uložit vybranou poznámku</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Uložit všechny poznámky</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Přidat přílohu</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Odstranit přílohu</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Zobrazit jen poznámky z aktivního modelu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Poznámky uživatele</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Poznámky z konzultace</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Přílohy</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Vybrat složku poznámek</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Obsah poznámky</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Poznámka lékaře</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Poznámky ze složky modelu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Poznámky nelze vytisknout</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Uložit poznámky jako TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Soubory TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Vybraný soubor nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Příloha PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Chcete odstranit tuto přílohu? Operaci nelze vrátit zpět!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Vyberte složku poznámek</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Všechny poznámky</translation>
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
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformace</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Použít transformace vůči bodu otáčení</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Vytvořit skupinu z viditelných</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intraorální</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Najít nejlepší okluzi</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Zámek pohybů objektů</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Pohyby objektů již jsou zamčeny!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Zámek seskupování objektů</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Seskupování objektů již je zamčeno!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export souboru STL k nahrání...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrání souboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt byl exportován. Nevypínejte počítač, dokud se nezobrazí další zpráva.
Zkontrolujte prosím svou e-mailovou schránku během příští hodiny</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Potvrdit nahrání</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Potvrďte, že chcete nahrát „%1“</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Změnit název objektu</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Změnit název skupiny</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Vlastnosti objektu</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Název objektu:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barva:</translation>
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
        <translation>Počet stěn:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportovat objekt</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Soubory STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Export souboru STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Chyba řezu</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Chyba při řezu geometrie</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Chyba přidání</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Chyba při přidávání geometrie</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerv</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Změnit průměr nervu</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Průměr:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Odstranit malé objekty</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Práh stěn:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Přiřadit objekt jako zub</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Vybrat fantomové zuby</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Posouvat objekty v pohledech</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Odstranit objekt</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Změnit barvu objektu</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Odstranit všechny skryté objekty</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikovat objekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Obrátit objekt</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Zobrazit jen horní čelist se zuby</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Zobrazit jen dolní čelist se zuby</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Skrýt vše</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Vytvořit skupinu ze všech viditelných objektů</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Odstranit skupinu (zrušit seskupení)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Změnit barvu skupiny</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikovat skupinu</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Obrátit skupinu</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Nahrát objekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Nahrát objekt se scan body</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Vyříznout otvory vložkami</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Přidat vložky k objektu</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Přidat abutmenty k objektu</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Vyříznout otvory implantáty</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Vytvořit nerv</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Zadat body nervu</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Obnovit dialog přiřazení zubů</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Zámek pohybů objektů</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Zámek seskupování objektů</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Posunout objekt k prvnímu kontaktu</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Přidat fantomový zub</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Odpojit attachmenty</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Nastavit aktuální polohu jako počáteční</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimalizace</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Obnovit transformaci</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Použít transformaci</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Použít transformaci na vše</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Rozdělit objekt</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Zrušit rozdělení objektu</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Zadat body</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Obrátit směr</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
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
        <translation>Optimalizace</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Práh stěn:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. úhel:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. hrana trojúhelníku:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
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
        <translation>Zadejte v tomto pořadí:
1. Orbitale
2. Pravý Porion
3. Levý Porion
4. Bod na střední čáře</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Zadejte v tomto pořadí:
1. Pravý Orbitale
2. Porion
3. Levý Orbitale
4. Bod na střední čáře</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Zadat orientační body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Přirozená poloha hlavy z aktuálního pohledu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpředu</translation>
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
        <translation>Předozadní</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 – Dobrá interdigitace, třída I, II nebo III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 – Méně než polovina jednotky od plné interdigitace</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 – Polovina jednotky (hrbolek na hrbolek)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikální</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 – Bez laterálního otevřeného skusu</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 – Laterální otevřený skus alespoň na dvou zubech větší než 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transverzální</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 – Bez zkříženého skusu</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 – Sklon ke zkříženému skusu</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 – Jeden zub ve zkříženém skusu</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 – Více než jeden zub ve zkříženém skusu</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 – Více než jeden zub v nůžkovém skusu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Střední čára</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 – Shodná a až do čtvrtiny šířky dolního řezáku</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 – Čtvrtina až polovina šířky dolního řezáku</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 – Více než polovina šířky dolního řezáku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Vertikální překus</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Bez vertikálního překusu a bez otevřeného skusu</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Naměřený vertikální překus</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nové měření</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Třída vertikálního překusu</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 – Překrytí dolního řezáku až do jedné třetiny</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 – Překrytí od jedné třetiny do dvou třetin</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 – Překrytí od dvou třetin až po celou výšku zubu</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 – Překrytí rovné celé výšce zubu nebo větší</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Incizální schod</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Naměřený incizální schod</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nové měření</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Přední zkřížený skus</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 – Bez zkříženého skusu</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 – Jeden nebo více zubů hranou na hranu</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 – Jeden zub ve zkříženém skusu</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 – Dva zuby ve zkříženém skusu</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 – Více než dva zuby ve zkříženém skusu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Kontaktní bod</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstranit bod</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Přidat bod před</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Přidat bod za</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>Řezy 1 x 1</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>Řezy 2 x 1</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>Řezy 3 x 2</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>Řezy 4 x 3</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Polohování implantátů v horní čelisti</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Polohování implantátů v dolní čelisti</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Příčné řezy objemem podél panoramatické křivky</translation>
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
        <translation>Vycentrovat svisle</translation>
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
        <translation>Zopakovat heslo</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Heslo je příliš krátké (alespoň 5 znaků)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Hesla se neshodují!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Heslo je nesprávné!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Osobní údaje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Příjmení:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Narození</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Místo:</translation>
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
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Číslo domu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Léčba</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Léčba ukončena</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Začátek léčby</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Konec léčby</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrat fotografii ze snímků modelu</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Vybrat fotografii z disku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Zákonní zástupci…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nový pacient</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vyplňte alespoň pole jména a příjmení!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Opravdu chcete přidat tohoto pacienta bez telefonního čísla?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdit ukončení</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Opravdu chcete skončit bez uložení?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat snímek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Soubory obrázků (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Pacient: %1 %2, %3 let</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informace o snímku</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Předpona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Připojit název</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Povolit přidání předdefinovaného názvu k názvu souboru</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Oříznout snímek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Levý_profil</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Levý_poloprofil</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Úsměv</translation>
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
        <translation>Kefalometrie</translation>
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
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okluze</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Vpravo_intraorálně</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Vlevo_intraorálně</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Přidat snímek</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Odstranit snímek</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovat snímek</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exportovat všechny snímky</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibrovat snímek</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Změnit název a popis snímku</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočit doprava</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrcadlit vodorovně</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Oříznout snímek</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Tisknout snímek</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generovat kefalometrický snímek</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Nastavit jako kefalogram</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Nastavit jako osobní</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Popředí</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levá</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pravá</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Obnovit roviny snímku</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Zobrazit jako plovoucí okno</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Snímek již existuje</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Změňte název snímku</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Přidat snímek k modelu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba paměti</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Chyba načtení souboru</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Soubory obrázků (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načtení souboru. Formát nebyl rozpoznán.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Chcete snímek smazat?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Použít na nové</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Soubory obrázků (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Chyba uložení souboru</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Vybraný snímek</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Tiskárnu nelze spustit</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Snímek</translation>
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
        <translation>Zadní</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Přední</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>První rovina</translation>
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
        <translation>Promítnout na rovinu</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Promítnout měření na rovinu</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Promítnout měření zubů horní čelisti na rovinu</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Promítnout měření zubů dolní čelisti na rovinu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Měření oblouku</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Horní šířka 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Horní šířka 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Dolní šířka 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Dolní šířka 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Směr dolní výšky</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Směr horní výšky</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Vrcholový bod dolního oblouku</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Vrcholový bod horního oblouku</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolní</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Šířka 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Šířka 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Směr výšky</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Vrcholový bod oblouku</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Délka horního oblouku</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Délka dolního oblouku</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Horní výška</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Dolní výška</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Uložit aktuální hodnoty jako referenční</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Fantomový zub</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrcadlit vodorovně</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočit doprava</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat snímek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Vyplnit zdravotní kartu...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Vyplněný oddíl</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Prázdný oddíl</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Částečně vyplněný oddíl</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Oddíl se nepoužije</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Zdravotní karta PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Antropometrický protokol PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Kefalometrie PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Zdravotní karta</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Uložit zdravotní kartu</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Soubor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Soubor %1 existuje. Nahradit jej?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Zdravotní kartu PDF nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Uložit antropometrický protokol</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Antropometrický protokol</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Protokol nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Nebyla provedena žádná kefalometrie</translation>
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
        <translation>Vyberte možnosti importu souboru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Vycentrovat 3D geometrii</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Invertovat 3D geometrii</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Měřítko:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Měřítko musí být větší než 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Knihovna scan body</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dodavatel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Použít scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nalezená scan body připravená k importu: %1</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba při importu knihovny</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importováno scan body: %1.
Přeskočeno: %2.
Přepsáno: %3.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import byl úspěšně dokončen</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Nebyla importována žádná scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Zezadu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Shora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastavit poznámku</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Upravit poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastavit snímek</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastavit nejnovější poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastavit nejstarší poznámku</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastavit model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Velikost štětce:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Nastavení poloautomatického set-upu</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Horní oblouk</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Dolní oblouk</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuální délka obrysu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuální šířka 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuální šířka 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuální výška: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuální délka: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Vybrat knihovnu zámků</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zámky</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vyberte sadu zámků pro horní oblouk</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vyberte sadu zámků pro dolní oblouk</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Údaje o uživateli </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Zpětná vazba </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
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
        <translation>Předmět:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Odeslat tuto zpětnou vazbu i na můj e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>E-mail je nesprávný. Zkontrolujte jej a zadejte znovu</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Zpráva odeslána!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Definovat zkratky</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Zkratka pro vybranou operaci:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Přiřadit novou zkratku</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Přiřadit</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Nová zkratka je již přiřazena k:</translation>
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
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>informace</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Nové klávesové zkratky budou fungovat po restartu programu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [bez data]</translation>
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
        <translation>Zobrazit levý řez objemem</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Zobrazit přední řez objemem</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Zobrazit pravý řez objemem</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponovat</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Vymazat body</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Vymazat poslední bod v horním pohledu</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Vymazat poslední bod v dolním pohledu</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponovat každou část zvlášť</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Společná transformace</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Zadat chirurgické body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Řezat</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Řezat vně</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Řezat horní rovinou</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Řezat dolní rovinou</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformace</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Chyba řezu 3D objektu</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Zkontrolujte, zda jsou polohy rovin „vzadu“ a „vpředu“ mimo strukturu objektu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Chirurgická šablona</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Reference klienta</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Typ plánu virtuální chirurgie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objekty dolní čelisti</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekty před léčbou</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekty po léčbě</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Posunout kartu nahoru</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Posunout kartu dolů</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Umístění snímku</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>V souboru modelu</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>V globální složce snímků</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Zachovat poměr stran</translation>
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
        <translation>Šířka</translation>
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
        <translation>Nízká</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Dávkový režim segmentace zubů</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Přidat soubory</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Odstranit nevybrané soubory</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Přidané soubory</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Přidávání souborů do dávkového režimu</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Zobrazit tipy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Léčebný plán</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hlavní problém</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Potřebuje tato osoba předortodontickou léčbu?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnóza</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Léčebný plán</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Další informace</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Cíl léčby</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hlavní popis léčby</translation>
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
        <translation>Frekvence návštěv</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Doporučení k léčbě</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Doporučení k retenci</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Použité zdravotnické prostředky</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Název prostředku</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Doba nošení prostředku</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Přidat prostředek</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Uložit prostředek</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Odstranit vybraný prostředek</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Přidat informace o prostředku</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Vyplňte název prostředku</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Název oblouku</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Doba oblouku</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Přidat oblouk</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Uložit oblouk</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Odstranit vybraný oblouk</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Přidat informace o oblouku</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Vyplňte název oblouku</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Doplňková léčba</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Název léčby</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Doba léčby</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Přidat léčbu</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Uložit léčbu</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Odstranit vybranou léčbu</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Přidat informace o léčbě</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Vyplňte název léčby</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Definované sekvence</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Přidat sekvenci pro stěsnání &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Přidat sekvenci pro stěsnání &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Zadejte správný počet týdnů</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Historie verzí</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo verze 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Podpora macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Zpět/Znovu ve všech funkcích</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Podpora segmentace zubů</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Změny virtuálního artikulátoru</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Různé vzhledy</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Nový pohled porovnání</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Změněný režim makroměření</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Opravená podpora průhlednosti</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Podpora více rovin</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Nové měření rovina–rovina</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Změny v uživatelských poznámkách</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Změny ve funkci pořízení snímku</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo verze 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Přidávání a kalibrace snímků k modelu</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superpozice bodů kondylů pomocí RTG snímku</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo verze 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Umístění zubů se zámky na oblouky</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtuální artikulátor</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo verze 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Vypnutí dolní nebo horní čelisti vypne i všechny připojené podobjekty</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 typy mřížky ve všech rozměrech</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo verze 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analýza indexu PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D okluze</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo verze 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nové jazykové verze a jejich automatická správa</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Nástroj vodicích čar</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo verze 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Měření délky oblouku</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Pravítko (viditelnost lze nastavit)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo verze 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Vylepšená průhlednost zubů</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Přibližování okluzogramu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Zobrazit snímek</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Nastavit snímek jako kefalometrický</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Směr nosu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Délka [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Zrcadlit vodorovně</translation>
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
        <translation>Pohyb čelisti</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Vyšetření</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Kondyly</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Otočit kolem pravého kondylu</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Otočit kolem levého kondylu</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Otáčení kolem kondylů</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Otočení pravého kondylu</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Otočení levého kondylu</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruze</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Úhel levé eminence</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Úhel pravé eminence</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Zadat body kondylů</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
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
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Frontální RTG</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Poloha X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Orientační body</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Vybrat bod</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otevírání</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotruze</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt vpředu</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Žvýkání vpravo</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Žvýkání vlevo</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Žvýkání</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Neznámé vyšetření</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Výška horní čelisti:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Výška dolní čelisti:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Zahájit splint</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Vytvořit splint</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Zrušit splint</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Vytváření splintu...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Chyba vytváření splintu</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Chyba při vytváření splintu</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Obrys splintu byl převzat. Síť splintu se z něj nevytváří.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Klikněte na modelu na body obrysu splintu (režim „Vybrat bod“).</translation>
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
        <translation>Kam přidat?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Kam chcete přidat zdroje?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hlavní model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktivní model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Neplatný název „%1“: název musí být jedna část cesty, bez „/“, „\“, „..“ nebo řídicích znaků.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Chyba FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>FTP server laboratoře není nastaven.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Místní soubor %1 nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Místní soubor %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>místní soubor nelze přečíst</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Cesta k místnímu nebo vzdálenému souboru je prázdná.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Místní soubor neexistuje.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Existující soubor v dočasné složce nelze odstranit.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Soubor nelze zkopírovat do dočasné složky.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Soubor %1 na serveru není.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Soubor %1 nelze zapsat do dočasné složky.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Model se právě kontroluje. Pro více informací kontaktujte kancelář Kambrio.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Objednávka alignérů čeká na vyřízení. Pro více informací kontaktujte kancelář Kambrio.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Nerozpoznaná chyba. Pro více informací kontaktujte kancelář Kambrio.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadejte celé jméno pacienta</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Soubor v dočasné složce nelze odstranit.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Objednávka čeká na vyřízení. Chcete pro tento model zahájit nový proces?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Objednávka již byla zadána. Pro více informací kontaktujte kancelář Kambrio</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Tyto složky na serveru laboratoře mají názvy, které nelze použít, a byly přeskočeny: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Stažení %1 je neúplné: %2; místní soubor nebyl změněn.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Stažení %1 je neúplné nebo poškozené: %2; místní soubor nebyl změněn.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Vláknu nebyla předána žádná geometrie</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Soubor PDF nelze zapsat</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Probíhá generování diagramu</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Není načtena žádná geometrie</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Žádné pojmenované matice</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žádné zuby</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> horní – sloučeno</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> dolní – sloučeno</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> horní – sloučeno HOTOVO</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dolní – sloučeno HOTOVO</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Sloučení %1 se nezdařilo: booleovská operace na %2 nedala uzavřenou síť. Nic nebylo přidáno.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Slučování</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Není žádný krok set-upu ke sloučení: nejprve vytvořte set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>nemá žádné stěny</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>jeho otevřené hrany netvoří smyčku</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>otevřený okraj s %1 hranami není při pohledu napříč jednoduchým obrysem</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>záplata nad jeho otevřeným okrajem by protínala čelist (stěny: %1)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>záplaty zanechávají otevřené hrany (%1) a hrany sdílené více než dvěma stěnami (%2)</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>nebyla vytvořena žádná síť</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>není dostatek paměti</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Sloučení %1 se nezdařilo: otevřený okraj skenu %2 nebylo možné pro sloučení uzavřít (%3). Nic nebylo přidáno.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Zámek se nepodařilo umístit na vestibulární plochu zubu %1 a nebyl nalepen.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Chybí zub nebo zub nemá všechna měření, proto algoritmus NEBUDE fungovat</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Zobrazit snímek</translation>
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
        <translation>Generování implantátu se nezdařilo!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Umístění implantátu</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Na zubu %1 již implantát máte. Opravdu jej chcete nahradit?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>certifikát serveru není důvěryhodný</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>certifikát serveru je pro jiný název hostitele</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>platnost certifikátu serveru vypršela</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>server odmítl spojení</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>server neodpověděl včas</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>název hostitele serveru nebyl nalezen</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Server není dostupný</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Server není dostupný: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>server nedal použitelnou odpověď</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>server laboratoře není nastaven</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Zprávu se nepodařilo odeslat</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Soubor nelze otevřít

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>není nastaven žádný poštovní server</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>poštovní server odpověděl: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Neočekávaná odpověď serveru SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>adresu odesílatele nebo příjemce nelze použít</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>stupně</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Otočení kolem dlouhé osy:  %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Přidat snímek k modelu</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načtení souboru. Formát nebyl rozpoznán.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [bez data]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Tento zub</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Jedna čelist</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Všechny zuby</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikace již běží!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>version</source>
        <translation>verze</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Příště nezobrazovat.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Naposledy otevřený 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Naposledy otevřený 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Naposledy otevřený 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Naposledy otevřený 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Bezpečnostní zóna je nastavena pod bezpečnou hodnotu (%1 mm). Nedoporučujeme ji používat. Chcete přesto pokračovat?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generování zdravotní karty...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Zub:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analýza modelu...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>vyplňování otvorů...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Vytváření sady zámků...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Vytváření sady pohybu...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimalizace...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Přidávání kuželů...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Odstraňování malých objektů...</translation>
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
        <translation>Lékařská anamnéza</translation>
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
        <translation>Symetrie</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Výšky zubů</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ruční set-up</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Korálová</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Šedý</translation>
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
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námořnická modř</translation>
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
        <translation>Orchidejová</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžová</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Švestková</translation>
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
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Rajčatová</translation>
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
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod obrysu</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Klikněte pravým tlačítkem myši na bod obrysu a přidejte nový bod</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Klikněte pravým tlačítkem myši na bod obrysu a odstraňte jej</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protruze virtuálního artikulátoru: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Otočení virtuálního artikulátoru kolem kondylů: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Otočení virtuálního artikulátoru kolem pravého kondylu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Otočení virtuálního artikulátoru kolem levého kondylu: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Otočení %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Posun %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Klikněte pravým tlačítkem myši na model a zadejte bod superpozice</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Zadali jste %n bod</numerusform>
            <numerusform>Zadali jste %n body</numerusform>
            <numerusform>Zadali jste %n bodů</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte chirurgický bod</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod levého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Klikněte pravým tlačítkem myši a přidejte oblast poznámky</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod pravého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod globálního souřadnicového systému</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Klikněte pravým tlačítkem myši a vyberte objekt k rozdělení</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod měření</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod makroměření</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod vodicí čáry</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod roviny</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte bod symetrie</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Na stejné straně osy „y“ nelze najednou zadat více než jeden bod</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Klikněte pravým tlačítkem myši a zadejte body vrtací šablony</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Zjištěna kolize</translation>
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
        <translation>Oříznuté horní zuby</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Oříznuté dolní zuby</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentace zubů...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Vytváření obrysu...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Hledání obrysů...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Obrys už byl vytvořen</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Zadejte alespoň 4 body</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Vytváření obrysu zubu...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Vytváření vrtací šablony...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Vrtací šablona</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Vyřezávání otvorů do objektu...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Řezání objektů...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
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
        <translation>Referenční bod</translation>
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
        <translation>Vodicí čára</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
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
        <translation>Upozornění</translation>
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
        <translation>Attachment změněn</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Změna attachmentu může ovlivnit probíhající léčbu alignéry</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up změněn</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Set-up byl změněn. Použitím změn se odstraní existující data alignérů. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Toto upozornění už nezobrazovat</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Pro %1 bylo dosaženo maximálního počtu attachmentů</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n týden</numerusform>
            <numerusform>%n týdny</numerusform>
            <numerusform>%n týdnů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrat fotografii ze snímků modelu</translation>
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
        <translation>Srovnávací studie</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superpozice</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Uložit XML jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generování XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>První horní čelist</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>První dolní čelist</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Druhá horní čelist</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Druhá dolní čelist</translation>
    </message>
</context>
</TS>

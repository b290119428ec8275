<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Błąd podczas zapisywania pliku PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indeks częściowy</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Oczekiwany indeks częściowy</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Odchylenie częściowe</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Indeks szczęki</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Oczekiwany indeks szczęki</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchylenie szczęki</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Indeks żuchwy</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Oczekiwany indeks żuchwy</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchylenie żuchwy</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indeks całkowity</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Oczekiwany indeks całkowity</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Odchylenie całkowite</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indeks zmierzony</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indeks oczekiwany</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Górne – zmierzone</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Górne – oczekiwane</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Górne – odchylenie</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dolne – zmierzone</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dolne – oczekiwane</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Dolne – odchylenie</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Stosunek Anterio</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Szczęka – miejsce PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Szczęka – miejsce I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Szczęka – miejsce CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Szczęka – miejsce łącznie</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Szczęka – szerokość zębów PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Szczęka – szerokość zębów I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Szczęka – szerokość zębów CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Szczęka – szerokość zębów łącznie</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Szczęka – leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Szczęka – leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Szczęka – leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Szczęka – leeway łącznie</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Odbudowa / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Żuchwa – miejsce PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Żuchwa – miejsce I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Żuchwa – miejsce CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Żuchwa – miejsce łącznie</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Żuchwa – szerokość zębów PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Żuchwa – szerokość zębów I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Żuchwa – szerokość zębów CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Żuchwa – szerokość zębów łącznie</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Żuchwa – leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Żuchwa – leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Żuchwa – leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Żuchwa – leeway łącznie</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Szczęka S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Szczęka S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Szczęka S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Szczęka SUMA 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Szczęka S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Szczęka S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Szczęka S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Szczęka SUMA 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Szczęka – rozbieżność</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Żuchwa S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Żuchwa S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Żuchwa S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Żuchwa SUMA 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Żuchwa S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Żuchwa S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Żuchwa S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Żuchwa SUMA 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Żuchwa – rozbieżność</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Suma siekaczy górnych</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Szczęka przód – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Szczęka przód – oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Szczęka przód – odchylenie</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Szczęka tył – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Szczęka tył – oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Szczęka tył – odchylenie</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Żuchwa przód – zmierzone</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Żuchwa przód – oczekiwane</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Żuchwa przód – odchylenie</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Żuchwa tył – zmierzone</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Żuchwa tył – oczekiwane</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Żuchwa tył – odchylenie</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Suma siekaczy dolnych</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Szczęka prawa – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Szczęka prawa – oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Szczęka prawa – odchylenie</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Szczęka lewa – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Szczęka lewa – oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Szczęka lewa – odchylenie</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Żuchwa prawa – zmierzone</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Żuchwa prawa – oczekiwane</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Żuchwa prawa – odchylenie</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Żuchwa lewa – zmierzone</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Żuchwa lewa – oczekiwane</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Żuchwa lewa – odchylenie</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Szczęka – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Szczęka – oczekiwane</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Żuchwa – zmierzone</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Żuchwa – oczekiwane</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDEKS PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Zapisz analizę PDF jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Pacjent: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Ustaw_w_ustawieniach</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Strzałkowa</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Czołowa</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Osiowa</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Nie można otworzyć pliku cefalometrii</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Wpisz imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nie można zakończyć. Nie wskazano wszystkich punktów</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Zapisz wynik</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Nie można zapisać pliku wyniku %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Plik modelu</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Otwórz plik wyniku</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Czy chcesz otworzyć plik wyniku?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Raport chirurgiczny cefalometrii</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>kąty</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Wybierz notatkę</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>to nie jest plik DICOM, który można odczytać</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>nie zawiera obrazu</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>należy do innej serii</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>obraz %1 x %2 pikseli, seria ma %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>plik wieloklatkowy %1 jest wczytywany osobno</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>ta sama pozycja warstwy co %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>ten sam numer instancji co %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 plik z folderu pominięto w objętości:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n plik z folderu pominięto w objętości:</numerusform>
            <numerusform>%n pliki z folderu pominięto w objętości:</numerusform>
            <numerusform>%n plików z folderu pominięto w objętości:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  i jeszcze %n</numerusform>
            <numerusform>  i jeszcze %n</numerusform>
            <numerusform>  i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 plik nie podaje położenia obrazu: przekroje uporządkowano według numerów instancji.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n plik nie podaje położenia obrazu: przekroje uporządkowano według numerów instancji.</numerusform>
            <numerusform>%n pliki nie podają położenia obrazu: przekroje uporządkowano według numerów instancji.</numerusform>
            <numerusform>%n plików nie podaje położenia obrazu: przekroje uporządkowano według numerów instancji.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Wszystkie pliki podają to samo położenie obrazu: przekroje uporządkowano według numerów instancji.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Przekroje nie są rozmieszczone równomiernie (odstęp od %1 do %2 mm); objętość używa %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>certyfikat serwera nie jest zaufany</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>certyfikat serwera dotyczy innej nazwy hosta</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>certyfikat serwera wygasł</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>serwer odrzucił połączenie</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serwer nie odpowiedział w czasie</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>serwer nie oferuje połączenia szyfrowanego</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>odpowiedź serwera nie jest odpowiedzią FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Nie można załadować biblioteki sieciowej libcurl: %1</translation>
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
        <translation>Linia</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wkładka</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>Wyszukiwanie wymagałoby %1 kroków obliczeń, więcej niż %2. Wybierz mniej kroków lub mniej osi.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Wyszukiwanie najlepszej okluzji...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Sprawdzanie kolizji
między zębami</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Obliczanie kroków set-upu...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Sprawdzanie stref bezpieczeństwa...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Nie można wyrównać wybranego łącznika: kąt górnego segmentu byłby zbyt duży</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Ząb: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generowanie XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Obliczanie okluzji...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Obliczanie kolizji...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Usuwanie obiektu</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Atachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Przekrój nie mógł zamknąć powierzchni cięcia każdego modelu: niektóre części pozostały otwarte.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Sprawdzanie kolizji między zębami</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Dzielenie obiektu...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pośrednia</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Obliczanie odległości set-upu</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Z przodu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Z tyłu</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Prawy kłykieć</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Lewy kłykieć</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Punkt sieczny</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Czy na pewno chcesz usunąć %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Tworzenie konturu...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentacja zębów...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Dodawanie stożków...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Odległość między punktem %1 a %2 wynosi
    %3 mm w pierwszym porównywanym badaniu
    %4 mm w drugim porównywanym badaniu

Sprawdź, czy punkty zostały wskazane prawidłowo</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Odległość między punktem %1 a %2 wynosi
    %3 mm w modelu Mivo
    %4 mm w danych objętościowych (pliki DICOM)

Sprawdź, czy punkty zostały wskazane prawidłowo</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Podejrzane punkty</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>liczba punktów wskazanych wokół zęba %1: %2; wskaż co najmniej 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>kontur zęba %1 jest pusty; wskaż ząb ponownie</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>kontur zęba %1 nie przechodzi przez punkty wskazane wokół niego; przesuń je na dziąsło wokół korony</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>kontur zęba %1 nie obejmuje punktów wskazanych wokół niego</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>kontur zęba %1 obejmuje również ząb %2; wskaż punkty zęba %1 między tymi dwoma zębami</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>wewnątrz konturu zęba %1 nie ma korony; wskaż punkty wokół podstawy korony</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>cięcie zęba %1 nie zamyka się wokół jego korony; sprawdź jego kontur</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>szczęki</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>żuchwy</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>kontur zęba %1 biegnie wzdłuż krawędzi skanu; wskaż go na dziąśle wewnątrz skanu</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>nie udało się przeciąć łuku zębowego wzdłuż konturu zęba %1; sprawdź, czy biegnie wokół podstawy korony</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Ściany „%1” mają na krawędziach (%2) sprzeczną orientację, której nie da się uzgodnić (powierzchnia jednostronna). Cięcia, wypełnianie otworów i operacje logiczne mogą tam zawieść.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>dziąsło pozostałe tam, gdzie otwór %1 styka się z otworem sąsiada, przecina samo siebie; wskaż punkty %1 między zębami nieco dalej od punktów sąsiada</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>skan %1 przecina sam siebie przy %2, a wraz z nim dziąsło pozostałe po cięciu; zęby są wycięte</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>ząb: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Nie udało się wypełnić otworów.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Za mało pamięci, aby wypełnić otwory tego modelu.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Otwór jest zbyt duży, aby go wypełnić. Czy jednostki modelu to milimetry?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n krawędź pozostałaby otwarta</numerusform>
            <numerusform>%n krawędzie pozostałyby otwarte</numerusform>
            <numerusform>%n krawędzi pozostałoby otwartych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n krawędź byłaby wspólna dla więcej niż dwóch ścian</numerusform>
            <numerusform>%n krawędzie byłyby wspólne dla więcej niż dwóch ścian</numerusform>
            <numerusform>%n krawędzi byłoby wspólnych dla więcej niż dwóch ścian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>powierzchnia przecinałaby samą siebie na %n ścianie</numerusform>
            <numerusform>powierzchnia przecinałaby samą siebie na %n ścianach</numerusform>
            <numerusform>powierzchnia przecinałaby samą siebie na %n ścianach</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Nie można wypełnić otworów: %1. Model pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>każda łata nad brzegiem otworu przecinałaby model</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>otwór o %1 krawędziach w (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Wypełnione otwory: %1 z %2. Niewypełnione: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Nie można wypełnić otworów: %1 Model pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>łata nad brzegiem o %1 krawędziach pokryłaby %2 mm², ponad dwa razy więcej niż %3 mm² obejmowane przez brzeg</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>łata nad brzegiem o %1 krawędziach wystawałaby %2 mm poza brzeg, który ma %3 mm szerokości</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Badanie nie ma karty medycznej.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Badanie nie ma danych pacjenta.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Karta medyczna nie ma nazwy pliku.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Nie można uruchomić zapisu PDF dla %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Nie można rozpocząć strony %1 karty medycznej.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Nie można zapisać karty medycznej do %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Nie można zapisać karty medycznej do %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Utwórz nowy implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Edytuj implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importuj bibliotekę</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Eksportuj bibliotekę</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Nie można otworzyć pliku wywiadu</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Nie można zapisać pliku wywiadu</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan leczenia</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Tworzenie obiektu 3D</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>Obiekt 3D miałby więcej niż %1 trójkątów. Spróbuj użyć niższej jakości lub wyższego progu.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Brak objętości, z której można utworzyć obiekt 3D.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Warstwy objętości mają różne rozmiary.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Za mało pamięci. Spróbuj użyć niższej jakości.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Tworzenie obiektu 3D zostało anulowane.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Żadna część objętości nie leży powyżej progu.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Przy progu %1 powierzchnią byłaby granica samej objętości, a nie struktura w jej wnętrzu. Wybierz wyższy próg.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Plik jest zbyt duży, aby był plikiem makra: %1 bajtów (najwyżej %2 bajtów).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>To nie jest plik makra</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Błąd wczytywania</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Błąd podczas przydzielania pamięci</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Wczytywanie pliku modelu</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Błąd podczas wczytywania pliku modelu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analiza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>P&amp;anele</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Motywy</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Rozmiary atachmentów</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otwórz badanie</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otwórz plik modelu do porównania</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otwórz badanie do porównania</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otwórz kolejny model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Zarządzaj modelami</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otwórz plik artykulatora</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Zapisz plik modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Zapisz plik modelu jako</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generuj XML</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informacje o modelu</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Dane osobowe</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zamknij plik modelu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importuj cefalometrię</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Usuń cefalometrię</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Wczytaj kulę</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Wczytaj sześcian</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Cefalometria o tej nazwie już istnieje. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Usunąć?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Czy chcesz usunąć tę cefalometrię? Tej operacji nie można cofnąć!</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importuj plik STL szczęki</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importuj plik STL żuchwy</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importuj plik STL</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importuj pliki DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Pliki DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Wybrany plik nie jest prawidłowym plikiem DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Pacjent: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Czy chcesz zaimportować wszystkie pliki z katalogu?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Znaleziono plików DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Wczytywanie plików DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Błąd podczas wczytywania plików DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Ostrzeżenie wczytywania</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>Uszkodzone pliki (%1) zostały zastąpione.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Scalanie zębów górnych</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Scalanie zębów dolnych</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Karta medyczna</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Nakładki</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artykulator</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Pliki artykulatora (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Wczytywanie pliku artykulatora</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Błąd podczas wczytywania pliku artykulatora</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Nie można scalić szczęki: operacja logiczna nie powiodła się na %1. Nic nie dodano.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Nie można scalić żuchwy: operacja logiczna nie powiodła się na %1. Nic nie dodano.</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Pliki modeli (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nie znaleziono obiektów</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import atachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Wybierz ząb nadrzędny</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Widok implantu</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Wybierz plik cefalometrii</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Pliki cefalometrii (*.xml)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportuj zdjęcie</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Plik cefalometrii (*.xml)</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Wczytaj plik badania</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Pliki badań (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Wczytywanie pliku badania</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Błąd podczas wczytywania pliku badania</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Nie można dodać więcej modeli do tego przypadku</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Wczytaj plik modelu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Przygotowywanie modeli semi-pro...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatyczna segmentacja nie jest możliwa.
Spróbuj ręcznie wyznaczyć kontury zębów.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentacja zębów zakończona!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentacja zębów – seria</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Te pliki pominięto, ich plik wynikowy już istnieje:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Utwórz kontener płyty</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Wybierz katalog kontenera CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Pliki ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Zapisywanie badania</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Błąd podczas zapisywania pliku badania</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Tworzenie pliku ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Błąd podczas tworzenia pliku ISO</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nowy model</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Model został zmieniony.
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Plik modelu (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Błąd podczas zapisywania pliku modelu</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Pliki modeli (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Zapisywanie pliku modelu</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Zapisywanie badania</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Ten plik zostanie zapisany na Twoim komputerze. Na serwerze Kambrio nie zostanie zmieniony.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Raport szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Raport szablonu chirurgicznego</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Ogólny przegląd przypadku</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Imię i nazwisko pacjenta: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Numer karty pacjenta: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Zmiany pionowe (y) względem płaszczyzny frankfurckiej</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(wartości dodatnie w kierunku dogłowowym)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Zmiany strzałkowe (z) względem płaszczyzny czołowej</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(wartości dodatnie w kierunku przednim)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Zmiany poprzeczne (x) względem płaszczyzny pośrodkowej</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(wartości dodatnie w kierunku lewym)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Odległości pionowe (y) względem płaszczyzny frankfurckiej</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Odległości strzałkowe (z) względem płaszczyzny czołowej</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Odległości poprzeczne (x) względem płaszczyzny pośrodkowej</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implanty</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Szablon wiertniczy</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Właściwości implantu</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Pokazuje lub ukrywa pasek właściwości implantu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importuj plik RTG</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Pliki STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importowanie pliku STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Błąd podczas importowania pliku STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Poczta do laboratorium</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Model został wysłany, ale wiadomość informująca o tym laboratorium nie została wysłana: %1

Wysłać wiadomość ponownie?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>ustawienia poczty laboratorium są niekompletne</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Nazwa pliku wysyłanego modelu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Eksportowanie pliku STL do wysłania...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Obiekt wyeksportowany. Nie wyłączaj komputera przed pojawieniem się kolejnego komunikatu.
Sprawdź swoją skrzynkę pocztową w ciągu godziny</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Wysyłanie pliku badania</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model został wysłany.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Wpisz ID KLIENTA, do którego chcesz wysłać ten model: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Wysyłanie pliku badania</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instrukcja użytkowania</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Przywróć układ interfejsu</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Eksportuj widoczne obiekty osobno</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Pokaż objętość</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Pokaż obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Pokaż płaszczyzny</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Pokaż objętość w dobrej jakości</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Pokaż MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Pokaż obiekty 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Pokaż okluzję</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizuj okluzję</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Pokaż kolizje</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Pokaż kontakty okluzyjne</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Widok DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Widok panoramiczny</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sześć widoków</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Widoki własne</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Widok nałożenia</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden widok</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Cztery widoki</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dwa widoki</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Widok okluzji</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Obracaj obiekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Przesuwaj obiekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Skaluj obiekt</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Przesuń punkt obrotu</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Wskaż punkt</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Pokaż/ukryj wszystkie zakładki</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Pokaż domyślne zakładki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Zamień DICOM prawo z lewo</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Zamień DICOM górę z dołem</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Zamień DICOM przód z tyłem</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Utwórz obiekt 3D z objętości</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beżowy</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Wczytaj atachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Scal obiekty górne</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Scal obiekty dolne</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Scal obiekty górne z widoku</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Scal obiekty dolne z widoku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ukryj cokoły</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Ukryj lewą stronę</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Ukryj prawą stronę</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Widok perspektywiczny</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Widok stereo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Pokaż szczękę</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Pokaż żuchwę</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Pokaż obie szczęki</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Przekrój bieżącą płaszczyzną</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Przekrój odwrotny</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Resetuj przekrój</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Pomiar punkt–płaszczyzna</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Pomiar odcinka</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Pomiar od punktu odniesienia</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Rzutuj na płaszczyznę</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Drukuj pomiary</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Przesuń bieżącą płaszczyznę do przodu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Przesuń bieżącą płaszczyznę do przodu (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Przesuń bieżącą płaszczyznę do tyłu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Przesuń bieżącą płaszczyznę do tyłu (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Drukuj widok</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Drukuj widok (białe tło)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Drukuj widok modelu z przodu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Drukuj widok modelu z lewej 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Drukuj widok modelu z prawej 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Drukuj widok modelu z góry 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Drukuj widok modelu z dołu 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Drukuj okluzję</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zablokuj badanie</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historia wersji</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden widok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie widoki</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Wyślij model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Nałóż modele</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Anuluj nałożenie</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Półautomatyczny set-up</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Wczytaj owal</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Wczytaj trapez</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Pozycja końcowa</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Obiekt 3D</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Ruch</translation>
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
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Obiekty 3D</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Indeks PAR, prawy segment górny:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Indeks PAR, przedni segment górny:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Indeks PAR, lewy segment górny:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Indeks PAR, prawy segment dolny:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Indeks PAR, przedni segment dolny:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Indeks PAR, lewy segment dolny:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Indeks PAR, prawa okluzja boczna:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Indeks PAR, nagryz poziomy:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Indeks PAR, nagryz pionowy:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Indeks PAR, linia pośrodkowa:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Indeks PAR, lewa okluzja boczna:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Ząb 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Ząb 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Ząb 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Ząb 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Ząb 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Ząb 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Ząb 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Ząb 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Ząb 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Ząb 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Ząb 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Ząb 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Ząb 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Ząb 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Ząb 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Ząb 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Ząb 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Ząb 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Ząb 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Ząb 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Ząb 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Ząb 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Ząb 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Ząb 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Ząb 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Ząb 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Ząb 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Ząb 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Ząb 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Ząb 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Ząb 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Ząb 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Szerokości mezjalno-dystalne zębów:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Wysokości mezjalno-dystalne zębów:</translation>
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
        <translation>Pomiar 16 DO 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Pomiar 14 DO 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Pomiar 36 DO 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Pomiar 34 DO 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Pomiar Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Pierwszy pasek narzędzi</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Drugi pasek narzędzi</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Trzeci pasek narzędzi</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Niniejszy dokument powstał na podstawie przypadku pacjenta utworzonego w programie %1 i opiera się na informacjach wprowadzonych przez użytkownika tego programu. Użytkownik programu %1 ponosi wyłączną odpowiedzialność za przypadek pacjenta oraz za poprawność, kompletność i adekwatność wszystkich wprowadzonych informacji. Niniejszy dokument nie stanowi porady ze strony %1 ani jego podmiotów powiązanych i partnerów w żadnym konkretnym ani ogólnym przypadku i nie zastępuje diagnozy odpowiednio wykwalifikowanego specjalisty stomatologa. %1 oraz jego podmioty powiązane &amp; partnerzy wyłączają zatem wyraźnie wszelką odpowiedzialność za szkody bezpośrednie, następcze, przypadkowe, pośrednie, karne lub inne, wynikające z niniejszego dokumentu lub z nim związane, a także za wszelkie błędy lub niekompletność informacji wprowadzonych do programu %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Numer referencyjny klienta</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>twórcy</translation>
    </message>
    <message>
        <source>view</source>
        <translation>widok</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Okluzja modelu</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Pomiary modelu</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Zastąpienie obiektu</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Wybierz obiekt</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import nie powiódł się</translation>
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
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniki:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Data skanu:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACJENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>PRZYPADEK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Zapisz PDF jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Błąd podczas zapisywania pliku PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Obliczanie strippingu</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Zamówienie zostało złożone.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Błąd tworzenia obiektu 3D</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Zakres objętości </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Za mało pamięci. Spróbuj użyć niższej jakości.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Nie można otworzyć wybranego pliku obrazu</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Otwórz okno zarządzania</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Przywróć typy obiektów tkanki miękkiej</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Eksportuj atachmenty</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Wczytaj atachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Zastąp obiekt</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Wczytaj kulę</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generuj PDF z sześcioma widokami</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importuj cefalometrię</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Usuń cefalometrię</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Zamień DICOM górę z dołem</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Zamień DICOM przód z tyłem</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Pokaż MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Wykrywaj kolizje</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Osiągnięto maksymalną liczbę atachmentów dla %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOKÓŁ WIERCENIA</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Średnica implantu</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Wysokość implantu</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Średnica narzędzia</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Wysokość do ogranicznika</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Indeks Boltona całkowity: %1 %, oczekiwany: %2 %, odchylenie: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Indeks Boltona częściowy: %1 %, oczekiwany: %2 %, odchylenie: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström szczęka S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, rozbieżność: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström żuchwa S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, rozbieżność: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, oczekiwany: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn szczęka zmierzone %1 mm, oczekiwane: %2 mm, odchylenie: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn żuchwa zmierzone %1 mm, oczekiwane: %2 mm, odchylenie: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus szczęka oczekiwane: %1 mm, żuchwa oczekiwane: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus szczęka odchylenie: %1 mm, żuchwa odchylenie: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich szczęka oczekiwane: %1 mm, strona lewa zmierzone: %2 mm, strona lewa odchylenie: %3 mm, strona prawa zmierzone: %4 mm, strona prawa odchylenie: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich żuchwa oczekiwane: %1 mm, strona lewa zmierzone: %2 mm, strona lewa odchylenie: %3 mm, strona prawa zmierzone: %4 mm, strona prawa odchylenie: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont suma górnych siekaczy: %1 mm, oczekiwana szerokość przednia: %2 mm, oczekiwana szerokość tylna: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont szczęka odchylenie szerokości przedniej: %1 mm, odchylenie szerokości tylnej: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont żuchwa odchylenie szerokości przedniej: %1 mm, odchylenie szerokości tylnej: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Wskaźnik przedni (Anterio): %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Indeks PAR, suma:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Pliki modeli (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Pliki siatek (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Pliki OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Pliki PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Pliki VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Ze szczęki nic nie jest wyświetlane: pokaż jej model, zęby lub atachmenty, aby je scalić.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Z żuchwy nic nie jest wyświetlane: pokaż jej model, zęby lub atachmenty, aby je scalić.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Nie ma widocznego obiektu do wyeksportowania.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Zastąpiono modele zestawu modeli %1. Widoki pokazują zestaw modeli %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Najpierw otwórz badanie z modelami.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Próg powierzchni (od %1 do %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Zamówione</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Zrealizowane</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Zarchiwizowane</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Oczekuje na sprawdzenie</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>W trakcie sprawdzania</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Oczekuje na Twoją weryfikację</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Konto użytkownika</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Serwer niedostępny</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Serwer dostępny</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Logowanie nie powiodło się!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Zalogowano!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Jesteś teraz zalogowany.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID zamówienia</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Numer pacjenta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modele 3D</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Status modelu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Ostatnia modyfikacja</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Nakładki</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Błąd wyboru</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Wybierz model do pobrania</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Zapisz model jako</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Pliki QEL</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Pobieranie modelu</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model nie został poprawnie pobrany.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Modele nakładek</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Model tylko do odczytu</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Ten model zostanie pobrany w trybie tylko do odczytu.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Tej nazwy pliku nie można użyć.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Wybierz model do akceptacji</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Nie można akceptować już zaakceptowanych zamówień. Aby rozpocząć nowe zamówienie, wyślij ten model ponownie lub skontaktuj się z Kambrio w celu uregulowania tego zamówienia</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Akceptacja tego modelu rozpocznie zamówienie nakładek w Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Czy na pewno chcesz zaakceptować?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; plik lokalny nie został zmieniony.</translation>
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
        <translation>Jasność</translation>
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
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Poprzedni krok</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Następny krok</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Górne</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolne</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Edytuj kroki szczęk</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Wybierz wiersze, w których przesuwa się każda szczęka</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Edytuj kroki zęba</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Wybierz wiersze, w których przesuwa się wybrany ząb</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Oblicz odległości</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Zapisz kroki nakładek jako diagram PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Obliczanie odległości nakładek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Zapisz plik PDF jako</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nazwa i data</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nazwa przypadku:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie wczytano geometrii</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Brak nakładek</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Brak zębów</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Brak set-upu</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Obliczanie kroku %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Obliczanie kroku górnego %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Obliczanie kroku dolnego %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Obliczanie strippingu dla 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Utwórz raport</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Szerokość %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu dolne</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu górne</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segment (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Wysokość %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indeks zmierzony</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indeks oczekiwany</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Siekacze górne – zmierzone</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Siekacze górne – oczekiwane</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Siekacze górne – odchylenie</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Siekacze dolne – zmierzone</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Siekacze dolne – oczekiwane</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Siekacze dolne – odchylenie</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indeks częściowy</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Oczekiwany indeks częściowy</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Odchylenie częściowe</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Suma sześciu górnych</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Sześć dolnych – oczekiwane</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Sześć dolnych – nadmiar</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Suma sześciu dolnych</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Sześć górnych – oczekiwane</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Sześć górnych – nadmiar</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indeks całkowity</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Oczekiwany indeks całkowity</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Odchylenie całkowite</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Suma dwunastu górnych</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Dwanaście dolnych – oczekiwane</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Dwanaście dolnych – nadmiar</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Suma dwunastu dolnych</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Dwanaście górnych – oczekiwane</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Dwanaście górnych – nadmiar</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Stosunek przedni</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Szczęka – miejsce PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Szczęka – miejsce I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Szczęka – miejsce CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Szczęka – miejsce łącznie</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Szczęka – leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Szczęka – leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Szczęka – leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Szczęka – leeway łącznie</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Szczęka – odbudowa / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Żuchwa – miejsce PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Żuchwa – miejsce I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Żuchwa – miejsce CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Żuchwa – miejsce łącznie</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Żuchwa – leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Żuchwa – leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Żuchwa – leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Żuchwa – leeway łącznie</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Żuchwa – odbudowa / stripping</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Szczęka – szerokość zębów PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Szczęka – szerokość zębów I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Szczęka – szerokość zębów CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Szczęka – szerokość zębów łącznie</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Żuchwa – szerokość zębów PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Żuchwa – szerokość zębów I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Żuchwa – szerokość zębów CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Żuchwa – szerokość zębów łącznie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Suma siekaczy górnych (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Szczęka przód – zmierzone</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Oczekiwana szerokość przednia</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Szczęka przód – odchylenie</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Szczęka tył – zmierzone</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Oczekiwana szerokość tylna</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Szczęka tył – odchylenie</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Żuchwa przód – zmierzone</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Żuchwa przód – odchylenie</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Żuchwa tył – zmierzone</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Żuchwa tył – odchylenie</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Szczęka prawa – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Szczęka prawa – odchylenie</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Szczęka lewa – zmierzone</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Szczęka lewa – odchylenie</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Górne oczekiwane (prawa)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Górne oczekiwane (lewa)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Żuchwa prawa – zmierzone</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Żuchwa prawa – odchylenie</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Żuchwa lewa – zmierzone</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Żuchwa lewa – odchylenie</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Dolne oczekiwane (prawa)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Dolne oczekiwane (lewa)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Suma siekaczy dolnych</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Szczęka – oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchylenie szczęki</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Szczęka – zmierzone</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Żuchwa – oczekiwane</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchylenie żuchwy</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Żuchwa – zmierzone</translation>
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
        <translation>Kąt 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Kąt 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Różnica 36/46 BC do 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Oś z siatki</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nowa oś</translation>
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
        <translation>Przestrzenny</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Wzdłuż siatki</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Prawy segment górny</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Przedni segment górny</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Lewy segment górny</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Prawy segment dolny</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Przedni segment dolny</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Lewy segment dolny</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Prawa okluzja boczna</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Linia pośrodkowa</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Lewa okluzja boczna</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest za mała&lt;/b&gt; w stosunku do łącznej szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest za duża&lt;/b&gt; w stosunku do łącznej szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest za mała&lt;/b&gt; w stosunku do łącznej szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest za duża&lt;/b&gt; w stosunku do łącznej szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest za mała&lt;/b&gt; w stosunku do szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest za duża&lt;/b&gt; w stosunku do szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest za mała&lt;/b&gt; w stosunku do szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest za duża&lt;/b&gt; w stosunku do szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Analiza częściowa:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Analiza całkowita:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Aby rozpocząć analizę, wybierz ząb w zakładce analizy.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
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
        <translation>%1 suma S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 suma S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 rozbieżność</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norma</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 tolerancja</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Wynik analizy</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Półautomatyczna</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ręczna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatyczna segmentacja nie jest możliwa dla tego modelu.
Spróbuj ręcznie wyznaczyć kontury zębów.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Wybierz tryb segmentacji.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Zęby są przycięte.
 Przejdź do „Segmentacja zębów”, aby dodać stożki.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentacja zębów zakończona!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Pomiary zamków</translation>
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
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Kolor siatki</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Łuk szczęki</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Pomiary łuku szczęki</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Łuk żuchwy</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Pomiary łuku żuchwy</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktywny pomiar</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Oś symetrii</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symetria szczęki lewa</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symetria szczęki prawa</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symetria żuchwy lewa</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symetria żuchwy prawa</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktywna płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktywna płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktywna płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Punkty konturu zęba</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Niezakończone kontury zębów</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Kontury zębów</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Oś zęba</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Łuk szczęki 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Łuk żuchwy 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Punkty łuku 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Punkty łuku 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Żółty łuk zamków</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Niebieski łuk zamków</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Czerwony łuk zamków</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Atachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Punkt nacisku</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Inne elementy</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Model podstawowy</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Dziąsło</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Anuluj </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Przywróć domyślne </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Z systemu operacyjnego</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maksymalny rozmiar dodawanych zdjęć (w pikselach)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Nie przycinaj zdjęć</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nie stosuj do RTG</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format opisu zęba:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Rozstaw oczu w trybie stereo (w mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maksymalna wartość czerwieni w trybie stereo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maksymalna wartość cyjanu w trybie stereo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Początkowy obrót widoków strzałkowych (w stopniach)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Krok przesunięcia w trybie pozycjonowania</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Zezwalaj na uruchomienie tylko jednej kopii aplikacji</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Pokaż linijkę</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Pokaż układ współrzędnych</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Eksportuj pomiary i analizy do pliku XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Zawsze eksportuj statystyki okluzji do pliku XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Wyświetlaj płaszczyzny na końcu pomiarów</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Twórz segmenty indeksu PAR z pomiarów zębów</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Pokaż błyszczące modele</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Pokaż porady</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Ustaw własny widżet przy uruchomieniu</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Włącz tryb własnego widżetu</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Włącz tryb zakładek</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Pokaż informację o nowej wersji przy uruchomieniu</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Wysokość siekaczy</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Pojedynczy krok obrotu (w stopniach)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Pojedynczy krok przesunięcia (w mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Mnożnik ruchu tkanek miękkich</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Rozmiar płaszczyzny pomiarowej</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Przezroczystość płaszczyzny pomiarowej</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Rozmiar punktu pomiarowego</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Pokaż tylko obrys implantu</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Przesuwaj i obracaj implanty w widoku 3D</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Pokaż okno informacji o imporcie DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Rozmiar płaszczyzny</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Zawsze otwieraj modele z następującej ścieżki</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Wybierz  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Użyj adresu aktualizacji</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Siatka płaszczyzny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Siatka płaszczyzny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Siatka płaszczyzny ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Pokaż siatkę przy uruchomieniu</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Pierwszy dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Drugi dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Trzeci dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Czwarty dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Piąty dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Użyj tego znacznika</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Host FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Port FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Użytkownik FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Hasło FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Zezwalaj na nieszyfrowane FTP, gdy serwer nie oferuje TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Uwaga: bez TLS hasło FTP, nazwiska pacjentów i badania są przesyłane bez szyfrowania i mogą zostać odczytane po drodze.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Zarządzaj folderami FTP laboratorium</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Host usługi laboratorium</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Host SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Użytkownik SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Hasło SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Skrzynka zamówień</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Host aktualizacji</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Skrzynka opinii</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Host SMTP opinii</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Hasło SMTP opinii</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Tylko certyfikaty systemowe</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Urząd certyfikacji laboratorium</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certyfikaty (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Z tego pliku nie można odczytać żadnego certyfikatu; nie będzie on zaufany.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n certyfikat zaufany oprócz systemowych.</numerusform>
            <numerusform>%n certyfikaty zaufane oprócz systemowych.</numerusform>
            <numerusform>%n certyfikatów zaufanych oprócz systemowych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorium</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Kość </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Łuki szczęki</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Łuki żuchwy</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Wybierz ikonę do oznaczenia</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Strefa bezpieczeństwa jest ustawiona poniżej bezpiecznej wartości (%1 mm). Nie zalecamy jej używania. Czy mimo to chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Aby zastosować ustawienia, uruchom ponownie aplikację</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Wartości zębów</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Kształty łuku</translation>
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
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Pokaż zamki</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Pokaż łuki</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Oblicz początek i koniec łuków</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Kształt łuku</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Początek przycięcia</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Koniec przycięcia</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Skala X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Skala Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Obrót X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Obrót Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Obrót Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Pozycja X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Pozycja Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Pozycja Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Przesunięcie punktu środkowego</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Pokaż Boltona</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numery</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Długość łuku</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Szerokości zębów</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Szerokość 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Szerokość 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NIEOKREŚLONY)</translation>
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
        <translation>Łuki już zaczynają się i kończą w skrajnych punktach kontaktu zębów (lub żaden ząb nie ma obu punktów kontaktu): niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animacja wirtualnego artykulatora</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruzja</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Obrót wokół kłykci</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Obrót wokół prawego kłykcia</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Obrót wokół lewego kłykcia</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Badanie artykulatora</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Oblicz okluzję</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interwał</translation>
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
        <translation>stopnie</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Edycja atachmentu</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Wybór atachmentu</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Wpuszczany</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Wybierz typ</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Wybierz kształt</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Wybierz rozmiar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Policzkowa</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Językowa</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Zezwalaj na swobodny ruch</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Pomiary zamków</translation>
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
        <translation>Pozycja zamka</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Krok przesunięcia:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Krok obrotu:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Obróć w lewo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Zestaw zamków</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Wybierz zestaw zamków</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Zdejmij zamki</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Kopiuj pozycje z...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automatycznie obracaj model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Biblioteka:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Zamek:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Tork:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Użyj zamka</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Odległość od brzegu:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulacja:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Odległość od poprzedniego:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Włącz precyzowanie</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Pozycja przekroju:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Odległość od brzegu:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Na zewnątrz</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Pomiary zamków</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Akceptuj i łuki</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Akceptuj wszystko</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Akceptuj zamki górne</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Akceptuj zamki dolne</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Zamki na łukach</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Umieść na łuku, sprawdź kolizje</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Umieść na łuku, resetuj pozycje</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Lista użytych zamków</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Lista katalogowa</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Wyślij model na serwer!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generuj XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Cofnij akceptację</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Wyłącz precyzowanie</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Cofnij akceptację zamków górnych</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Cofnij akceptację zamków dolnych</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (prawa)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (lewa)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Biblioteki zamków nie są zainstalowane. Z tego powodu IPA nie będzie działać.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Zęby nie mają pomiarów. Z tego powodu IPA nie będzie działać.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Wybierz zestaw zamków dla:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Zastąp zamek na:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Pozycja zamka: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Zapisz XML zamków jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Nie można umieścić zamków na dolnym łuku, ponieważ ten łuk nie ma uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Nie można umieścić zamków na górnym łuku, ponieważ ten łuk nie ma uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Nie można umieścić zamków na łukach, ponieważ te łuki nie mają uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Nie można umieścić zamków na łuku</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Sprawdzanie kolizji między zębami</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Kopiuj pozycje</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopiuj z:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Zamek użyty w tym przypadku:</translation>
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
        <translation>Wyniki cefalometrii</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Oczekiwana</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylenie</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnoza</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Wyniki do pliku</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Resetuj wszystkie punkty</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Pokaż nazwy punktów</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Pokaż obraz pomocniczy</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Rysuj tkanki miękkie</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Wymaż tkanki miękkie</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Linia pomocnicza</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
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
        <translation>Rozmiar punktu</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Rozmiar etykiety</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Resetuj korekty</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Linie pomocnicze</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Przesuń wzdłuż linii pomocniczej</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Do porównania</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Tkanki miękkie</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Porównaj wartości</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Raport chirurgiczny</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Wybierz pierwszy punkt kalibracji</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Wybierz drugi punkt kalibracji</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Zmień nazwę linii</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Tworzenie cefalometrii</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Edytuj cefalometrię</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Nie można wykonać cefalometrii bez ustawionego obrazu cefalometrycznego.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Czy chcesz skalibrować zdjęcie? Bez kalibracji liniowe wyniki analizy nie będą dostępne</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Czy chcesz zastąpić istniejącą cefalometrię wykonaną na tym zdjęciu?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Nie można wczytać pliku cefalometrii</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Nie można wczytać cefalometrii z powodu nieprawidłowego pliku XML</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Czy chcesz dodać obraz wyników?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Wpisz nazwę zdjęcia:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Obraz cefalometryczny jest nieokreślony</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nie można zakończyć. Nie wskazano wszystkich punktów</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Ten zestaw modeli nie ma zdjęć. Zdjęcie cefalometryczne RTG jest w zestawie modeli %1: wybierz ten zestaw, aby je obrysować.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Ten zestaw modeli nie ma zdjęć. Zdjęcia są w zestawie modeli %1: wybierz ten zestaw albo dodaj zdjęcie RTG do tego zestawu w panelu Zdjęcia.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Ten zestaw modeli nie ma zdjęć. Najpierw dodaj zdjęcie RTG w panelu Zdjęcia.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Wybierz pierwszy punkt</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Wybierz drugi punkt</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Wybierz typ funkcji</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Odległość punkt–punkt</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Odległość punkt–linia</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Odległość linia–linia</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Kąt z 3 punktów</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Kąt z 2 linii</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Odległość punkt–punkt na płaszczyźnie</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporcja</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Odległość ze znakiem punkt–punkt na płaszczyźnie z punktem odniesienia</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Kąt ze znakiem z 3 punktów</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Odległość ze znakiem punkt–linia</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Różnica długości odcinków</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Suma funkcji</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nazwa punktu</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Rzutuj punkt na linię</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Punkt środkowy</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Przecięcie linii</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Obróć punkt</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Ukryj ten punkt</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Dodaj punkt</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Zapisz punkt</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Usuń wybrany punkt</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nazwa linii:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Prostopadła w pierwszym punkcie</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Nie kończ linii w pierwszym punkcie</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Prostopadła w drugim punkcie</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Nie kończ linii w drugim punkcie</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Równoległa do X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Równoległa do Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ukryj tę linię</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Dodaj linię</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Zapisz linię</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Usuń wybraną linię</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nazwa funkcji</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Wybierz pierwszy argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Wybierz drugi argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Wybierz trzeci argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Wybierz czwarty argument</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Wartość standardowa</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Kierunek kąta prostego</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Dodaj funkcję</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Zapisz funkcję</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Usuń wybraną funkcję</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Pokaż wszystkie punkty</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Dodaj obraz pomocniczy</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Lista punktów:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Poprzedni punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Następny punkt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Edytuj nazwę analizy</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Edytuj punkty</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Edytuj linie</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Edytuj funkcje</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Edytuj obrazy pomocnicze</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Domyślna prawa</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Domyślna lewa</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Domyślna rosyjska</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Pliki obrazów (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Zapisz XML cefalometrii jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Wybierz punkt</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Wybierz linię</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Wybierz funkcję</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Nie wybrano typu funkcji</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Błąd zapisu funkcji</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Argumenty funkcji nie mogą być takie same</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Nie wybrano argumentów funkcji</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Błąd dodawania funkcji</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Nazwa funkcji jest pusta</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Symbol funkcji jest pusty</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Nazwa funkcji już istnieje</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Symbol funkcji już istnieje</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Odchylenie funkcji jest źle zdefiniowane. Musi to być liczba różna od 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Zapisz funkcję jako nową</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Wybierz punkt do rzutowania</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Wybierz linię do rzutowania</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Wybierz punkt do obrotu</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Wybierz punkt środkowy</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Wybierz środek obrotu</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Wybierz punkt do obrotu</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Wybierz linię rzutowania</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Wybierz punkt do rzutowania</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Wybierz pierwszy punkt dla punktu środkowego</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Wybierz drugi punkt dla punktu środkowego</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Wybierz pierwszą linię przecięcia</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Wybierz drugą linię przecięcia</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Linie nie mogą być takie same</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Błąd dodawania punktu</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Nazwa punktu jest pusta</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Symbol punktu jest pusty</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Nazwa punktu już istnieje</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Symbol punktu już istnieje</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Zapisz punkt jako nowy</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Błąd usuwania punktu</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Punkt jest używany w funkcji!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Błąd dodawania linii</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Wybierz punkty linii</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Wybrane punkty linii muszą być różne</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Nazwa linii jest pusta</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Symbol linii jest pusty</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Symbol linii już istnieje</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Linia zawierająca te punkty już istnieje: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Zapisz linię jako nową</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Nazwa linii już istnieje</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Wybierz modele do nałożenia</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Pierwszy model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Drugi model</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Konto klienta</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Przyrostek kodu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Wyświetlana nazwa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Atachmenty</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Ukryj dziąsło</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Zamki na łukach</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Tylko wybrany ząb</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Tylko kontury</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizuj okluzję</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Drugi punkt obrotu</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Ograniczenie ruchu</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Wczytaj atachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Wczytaj atachment negatywowy</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Atachment z katalogu</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Ukryj atachmenty</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Ukryj atachmenty negatywowe</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Ukryj inne atachmenty</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Kolizje</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetracja</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Rozpocznij segmentację: model zostanie przeanalizowany, a Ty wybierzesz tryb.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Żuchwa: wskaż co najmniej cztery punkty wokół każdego dolnego zęba, a następnie naciśnij Dalej.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Szczęka: sprawdź kontury; utwórz lub wskaż ponownie brakujące.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Żuchwa: sprawdź kontury; utwórz lub wskaż ponownie brakujące.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Szczęka: ustaw stożek każdego zęba.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Żuchwa: ustaw stożek każdego zęba.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Zęby są wycięte. Naciśnij Dalej, aby przygotować set-up.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Szczęka: wybierz ząb i wskaż co najmniej cztery punkty wokół niego; potem następny ząb. Po zakończeniu naciśnij Dalej.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Anuluj segmentację</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Wybierz ząb powyżej, a następnie kliknij prawym przyciskiem co najmniej cztery punkty na dziąśle wokół niego. Punkt można przeciągnąć lewym przyciskiem myszy.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Dodaj punkt</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Usuń kontur</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Przeciąganie</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Punkty konturu, które podążają za przeciąganym punktem z każdej strony</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Utwórz kontur</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Akceptuj kontury</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Znajdź kontury</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Rozmiar stożka</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Obrót stożka</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Aby zmienić oś zęba, wybierz ząb w zakładce konturów.
Następnie dodaj stożki.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Aby rozpocząć wyznaczanie konturów, wybierz ząb w zakładce konturów.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Aby zmienić oś zęba, wybierz ząb w zakładce konturów.
Następnie przytnij zęby.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Utwórz nakładki</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Kroki nakładek od pozycji początkowej do końcowej</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Utwórz wzdłuż pozycji</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Kroki nakładek przez każdą pozycję między początkową a końcową</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Wymagane kroki</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Największe przesunięcie między dwoma wymaganymi krokami</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> st.</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Największy obrót między dwoma wymaganymi krokami</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Oblicz kroki</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Poprzedni wymagany krok</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Następny wymagany krok</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import atachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Wybierz ząb nadrzędny</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Pliki modeli (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nie znaleziono obiektów</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Nie można umieścić zamków na łuku</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Nie można umieścić zamków na dolnym łuku, ponieważ ten łuk nie ma uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Nie można umieścić zamków na górnym łuku, ponieważ ten łuk nie ma uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Nie można umieścić zamków na łukach, ponieważ te łuki nie mają uprawnień</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentacja zębów nie powiodła się!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Brak konturów</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Zdefiniuj co najmniej jeden kontur</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Sprawdź kontury na: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Obliczanie odległości set-upu</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Wskaż więcej punktów.
Utworzenie konturu nie powiodło się! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Wszystkie kontury są zaakceptowane!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Wszystkie kontury są gotowe!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Utwórz co najmniej 1 kontur</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Po zaakceptowaniu istniejących konturów definiowanie kolejnych nie będzie możliwe!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Wyszukiwanie konturów nie jest możliwe dla tego modelu.
Spróbuj trybu ręcznego.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Wyszukiwanie konturów zakończone!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentacja zębów zakończona!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Wybrane: BRAK</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Pozycja końcowa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Krok wybranego zęba</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Dodaj pozycję</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Nowa pozycja z bieżącego ustawienia zębów</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up z łuku</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up z zamków</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up z łuku 3D</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Odległości zębów</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Szczęki</translation>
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
        <translation>Obrót [st.]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Kroki nakładek</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Maks. przesunięcie [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Maks. obrót [st.]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Tylko szczęka</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Tylko żuchwa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Pokaż krzywe</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Krzywe w zakresie globalnym</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Symuluj tkanki miękkie</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Pozycja zęba z set-upu</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Pozycja zęba z modelu</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Wybrane: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Zdjęcie nad set-upem</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maska...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Przybliż</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Oddal</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większe</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejsze</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Pochylaj z widokiem</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Kliknij prawym przyciskiem, aby umieścić punkt. Kliknij lewym przyciskiem na punkcie i przeciągnij, aby go przesunąć.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Powiększaj i pomniejszaj kółkiem myszy</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Resetuj punkty</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopiuj układ</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Zmień nazwę układu</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Tylko szczęka: %1 kroków</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Tylko żuchwa: %1 kroków</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Obie: %1 kroków</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Pozycja początkowa górna</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Pozycja początkowa dolna</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Pozycja górnej nakładki – %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Pozycja dolnej nakładki – %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Żaden ząb nie przesuwa się między pozycją początkową a końcową: nie ma kroków nakładek do utworzenia. Najpierw wybierz pozycję końcową set-upu.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Uwaga: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Z tyłu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Z przodu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Z dołu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Ustaw notatkę</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Ustaw zdjęcie</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Ustaw najnowszą notatkę</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Ustaw najstarszą notatkę</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Ustaw model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Dodaj punkt panoramy</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Utwórz widok panoramiczny</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Dodaj punkt przed</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Dodaj punkt za</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Usuń wszystkie punkty</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Usuń punkt nerwu</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Dodaj punkt nerwu przed</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Dodaj punkt nerwu za</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>Widoki 2 x 2</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>Widoki 1 + 3</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Dopasuj widok</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Nie wczytano objętości</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnoza postawiona przez:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Jeśli pacjent zakończył wzrost</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOZA – skorygować pozycję siekaczy i czekać na okres dojrzewania</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problemy zgryzowe</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Przednio-tylne</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Poprzeczne</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowe</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Rodzaj wady</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Klasa I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Klasa II, gr. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Klasa II, gr. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Klasa III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>szkieletowa</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>zębowa</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Zgryz krzyżowy</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Zgryz nożycowy</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asymetria szkieletowa</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asymetria zębowa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Zgryz głęboki</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Zgryz otwarty</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Zgryz krzyżowy przedni/tylny</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Zgryz otwarty przedni</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Obecne zęby mleczne</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Wyrzynanie ektopowe</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Zęby nadliczbowe</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Opóźnione wyrzynanie zębów</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankyloza mlecznych zębów trzonowych</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozycja</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Pierwotne zaburzenie wyrzynania</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Urazowe przemieszczenie zębów</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Brak zębów stałych</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Stłoczenie</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Tylko zamki</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>wada szkieletowa</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>wada zębowa</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Dorosły</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Wada</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Choroby dodatkowe</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Leczenie ortodontyczne</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Leczyć</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Aparaty dodatkowe</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Nie leczyć</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Leczenie orto/perio/protet/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Konieczne leczenie chirurgiczne</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Leczenie ortodontyczne (kamuflaż)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Koniec wzrostu</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Choroby dodatkowe</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Aparaty dodatkowe</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Skuteczność leczenia</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Leczenie ortopedyczne</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problem wzrostu</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Leczenie wstępne</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Obserwacja i leczenie</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Wąska szczęka</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Brak efektu ortopedycznego</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Wiek pacjenta</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Wiek &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Wiek 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Wiek &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Klasa 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>W okresie dojrzewania</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Po okresie dojrzewania</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamuflaż</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Klasa 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korekta przedniego zgryzu krzyżowego</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Szczęka czy żuchwa</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Wiek &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Wiek &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Wada w rodzinie?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Wada w rodzinie</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Brak wady w rodzinie</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Twarz krótka / długa</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Leczyć </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Okres dojrzewania</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacjent</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>dorosły</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>dziecko</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Pacjent zakończył wzrost</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Choroby dodatkowe (np. perio, ssż, liczne braki zębów, inne) wymagające leczenia specjalistycznego</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Wzrost wpływa na efekty leczenia</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Konieczny zabieg chirurgiczny</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Leczenie ortodontyczne z aparatami dodatkowymi (kamuflaż)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Konieczne leczenie ortopedyczne / czynnościowe</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Wzrost utrudnia leczenie</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Zalecane leczenie wstępne / ograniczone</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Obserwacja, następnie leczenie ortodontyczne</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Obserwacja, następnie leczenie ortodontyczne (ewentualnie kamuflaż)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Wady klasy 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Wady klasy 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Zgryz głęboki/twarz krótka, zgryz otwarty/twarz długa</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Konieczny efekt ortopedyczny</translation>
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
        <translation>Wada dotyczy:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Żuchwa</translation>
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
        <translation>Czy ktoś w rodzinie miał podobną wadę?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Pacjent w okresie dojrzewania</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Po okresie dojrzewania</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Czy kamuflaż jest możliwy?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Pacjent przed okresem dojrzewania lub na jego początku?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Maska twarzowa</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Płytki Bollarda</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Obserwacja</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>W rodzinie</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamuflaż</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Wiek: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Płytka</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Wiek: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implanty podniebienne</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Wiek: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Wiek nie ma znaczenia</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOZA</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>LECZYĆ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NIE leczyć</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NIE leczyć aparatem</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NIE leczyć – tymczasowo</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOZA – czekać na okres dojrzewania</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOZA – leczenie chirurgiczne</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOZA – leczenie kamuflujące</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOZA – leczenie korygujące przedni zgryz krzyżowy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Badanie kliniczne</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Mowa</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporcje twarzy</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Uśmiech dziąsłowy</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Podczas uśmiechu</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Czarne korytarze</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Zakres ruchów żuchwy</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporcje zębów</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Budowa dziąseł</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Higiena jamy ustnej</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Higienizacja profesjonalna</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Niezbędne leczenie</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Stany zapalne</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Inne uwagi</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Stan zapalny</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Pantomogram</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Cefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>RTG zębów</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Stawy skroniowo-żuchwowe</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>W zwarciu</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>W rozwarciu</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomografia wolumetryczna</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Prawidłowo</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nieprawidłowo</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Mowa prawidłowa</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Mowa nieprawidłowa</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Czy podczas uśmiechu warga nadmiernie zakrywa górne siekacze?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Dziąsła prawidłowe</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Dziąsła nieprawidłowe</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 – zła</translation>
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
        <translation>5 – dobra</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Czy wymagana jest higienizacja profesjonalna?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Zapalenie dziąseł</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Zapalenie przyzębia</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Inne uwagi?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Szablon wiertniczy</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Dane pacjenta</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Krzywa panoramiczna jest utworzona</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implanty w szczęce</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Szablon wiertniczy</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Wybierz obszar</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Dodatkowa wysokość</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Z tulejami</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Pełna podstawa</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Wkładki</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Średnica wkładki</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Wysokość wkładki do ogranicznika</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implanty</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Łączniki</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Tuleje</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Zauważyliśmy, że:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerwy nie zostały utworzone</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerwy są ukryte</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implanty są ukryte</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Czy mimo to chcesz utworzyć szablon wiertniczy?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Utwórz szablon wiertniczy</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sprawdzanie stref bezpieczeństwa</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Sprawdź odległość między</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Błąd podczas tworzenia szablonu wiertniczego</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Wystąpił problem podczas tworzenia niektórych części szablonu wiertniczego</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Wywiad – TYLKO DO ODCZYTU</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Data wywiadu:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Zarządzanie FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Narzędzia FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Odśwież katalog główny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Utwórz katalog</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Zablokuj plik modelu</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Zablokuj i pobierz plik modelu</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Odblokuj wybrany plik modelu</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Usuń ten plik</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Tworzenie katalogu</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nazwa katalogu: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Pobieranie modelu</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Otwórz model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Czy chcesz otworzyć pobrany model?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ZABLOKOWANY dla klienta</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Wysłany do klienta do sprawdzenia</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Wysłany przez klienta</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Zaakceptowany przez klienta</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predefiniowane:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Pełny zakres</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Kość</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tkanka miękka</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Drogi oddechowe</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Utwórz obiekt 3D</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Najniższa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższa</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maski</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Utwórz maskę</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Utwórz pustą maskę</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Dodaj punkty maski</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Usuń punkty maski</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Usuń maskę</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Brak maski</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Zakres objętości </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Tworzenie obiektu 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Za mało pamięci. Spróbuj użyć niższej jakości.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Błąd tworzenia obiektu 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Za mało pamięci. Czy chcesz wyczyścić historię cofania i spróbować ponownie?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Zmień nazwę maski</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Narzędzie najlepszej okluzji</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Znajdź najlepszą okluzję dla obiektu</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Przesunięcie wzdłuż osi X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Przesunięcie wzdłuż osi Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Przesunięcie wzdłuż osi Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Obrót wokół osi X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Obrót wokół osi Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Obrót wokół osi Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Uwzględnij przesunięcie w obliczeniach</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Wielkość kroku (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Uwzględnij obrót w obliczeniach</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Wielkość kroku (stopnie)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Wymagane kroki obliczeń: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Z tyłu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Z przodu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Z dołu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Ustaw notatkę</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Ustaw zdjęcie</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Ustaw najnowszą notatkę</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Ustaw najstarszą notatkę</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Ustaw minimalną odległość zęba</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Ustaw stripping mezjalny zęba</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Ustaw stripping dystalny zęba</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Ustaw minimalną odległość zęba</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Odległość:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Ustaw stripping dystalny zęba (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Ustaw stripping mezjalny zęba (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Ustaw model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Płaszczyzny siatki</translation>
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
        <translation>Pozycja (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Obrót (stopnie)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Opiekunowie</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Rodzaj dokumentu tożsamości</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Numer dokumentu tożsamości</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Wyjdź bez zapisywania</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Dodaj nowego opiekuna</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potwierdź wyjście</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Czy na pewno chcesz wyjść bez zapisywania?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Dowód osobisty</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Prawo jazdy</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Paszport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Inny</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Imię: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Nazwisko: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Rodzaj dokumentu tożsamości: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Jaki rodzaj?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Numer dokumentu tożsamości: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Numer telefonu: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Wypełnij formularz</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Wypełnij wymagane pola</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Błąd adresu e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Adres e-mail jest nieprawidłowy. Sprawdź go i wpisz ponownie</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Puste pole</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Czy chcesz dodać opiekuna bez adresu e-mail?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Otwórz pliki DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Wczytaj plik modelu</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Usuń cokoły</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Usuń ukryte obiekty</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okluzja</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Podziel obiekt</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Otwórz serię CBCT i ustaw okno obrazu.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Ustaw okno objętości tak, aby kość była widoczna.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Kość</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Wczytaj modele szczęk i zorientuj je.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modele</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Pokaż jedną szczękę i usuń niepotrzebne obiekty.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Obiekty</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Wskaż linię wokół modelu i odetnij jego cokół.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Cokoły</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Sprawdź modele w czterech widokach.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Widoki</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Sprawdź okluzję modeli.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Okluzja</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Nałóż modele na objętość CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Nałożenie</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Podziel obiekty na części.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Podział</translation>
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
        <translation>Jak dodać nowy model?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Dodaj tylko model 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Scal go z innym modelem</translation>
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
        <translation>Linia</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Średnica implantu</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Długość implantu</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Kąt łącznika</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Obrót łącznika</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Wysokość dziąsłowa</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Długość korony</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Łącznik wiodący</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Wyrównaj łącznik</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Dwa cylindry</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Tuleja prowadząca z dwoma cylindrami</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Odległość cylindrów</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Średnica wewnętrzna tulei</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Długość tulei</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Obrót tulei</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Wysokość tulei nad implantem</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Eksportuj części szablonu</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odblokowany</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Czy na pewno chcesz usunąć wybrany implant?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sprawdzanie stref bezpieczeństwa</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Sprawdź odległość między</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Folder wysyłania %1 nie istnieje lub nie można w nim zapisywać.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Wyeksportowane obiekty: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Obiekty wyeksportowane. Nie wyłączaj komputera przed pojawieniem się kolejnego komunikatu.
Sprawdź swoją skrzynkę pocztową w ciągu godziny</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Śledź wybrany implant</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Przesunięcie wzdłuż implantu</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Kreator implantów</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wkładka</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Pokaż wszystkie warstwy</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Warstwa implantu</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Liczba segmentów</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Przesunięcie warstwy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Wpisz nazwę producenta.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Wpisz nazwę linii.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Wpisz nazwę implantu.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implant „%1 - %2 - %3” jest już w bibliotece implantów!
Zmień nazwę implantu.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implant musi mieć co najmniej jeden segment.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Rysunek implantu</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Wysokość całkowita</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Biblioteka implantów</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Dodaj wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Użyj implantu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Czy na pewno usunąć wybrany implant?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Zaimportowano implanty: %1. Pominięto: %2. Zastąpiono: %3.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importuj bibliotekę</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Biblioteka implantów (*.il);;Biblioteka implantów (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import implantów</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Nie zaimportowano żadnych implantów.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Błąd podczas importowania biblioteki</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Znaleziono implanty gotowe do importu: %1</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Eksportuj bibliotekę implantów</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Eksportować tylko wybrane implanty [Tak] czy wszystkie implanty [Nie]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Biblioteka implantów (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Błąd podczas eksportowania biblioteki</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Zablokuj implanty</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Chroń implanty modelu przed przesunięciem za pomocą hasła</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implanty</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Łączniki</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Wkładki</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Tuleje</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Strefy bezpieczeństwa</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Zablokuj / odblokuj ruch</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Ustaw jako szczękowy</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Ustaw jako żuchwowy</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Ustaw jako implant wiodący</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Wyrównaj do implantu wiodącego</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Ustaw jako łącznik wiodący</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Wyrównaj łącznik do łącznika wiodącego</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Wiodący</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Blokada implantów</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implanty są już zablokowane!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Znalezione scan body zostaną dodane do biblioteki scan body, a ich pliki usunięte z folderu danych. Kontynuować?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Biblioteka implantów</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Węższy implant</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Szerszy implant</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Krótszy implant</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Dłuższy implant</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Zwęź</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Poszerz</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Skróć</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Wydłuż</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importuj scan body</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Edytuj implant</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Eksportuj wkładki i tuleje</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Zastąp implant</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importuj implant do biblioteki</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Dodaj scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Usuń scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Pokaż łączniki</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Wysokość dziąsłowa</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Długość korony</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Pokaż scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generowanie implantu nie powiodło się!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implant o tej nazwie już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Pliki STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Zapisz wkładkę jako</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Zapisz tuleję jako</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Znaleziono scan body gotowe do importu: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Błąd podczas importowania scan body</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Zaimportowano scan body: %1.
Pominięto: %2.
Zastąpiono: %3.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Opcje importu biblioteki implantów</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Zastąp bibliotekę (usuń bieżącą bibliotekę i zaimportuj nową)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Dołącz do biblioteki (zastąp istniejące implanty)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Dołącz do biblioteki (pomiń istniejące implanty)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Opcje importu biblioteki scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Zastąp bibliotekę (usuń bieżącą bibliotekę i zaimportuj nową)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Dołącz do biblioteki (zastąp istniejące scan body)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Dołącz do biblioteki (pomiń istniejące scan body)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Ankiety</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Rozpocznij wywiad</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nowa ankieta</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Wypełnione ankiety</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Wywiady lekarskie</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Nowy wywiad lekarski</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Plany leczenia</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Nowy plan leczenia</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnozy</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Nowa diagnoza</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nowy wywiad</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nazwa wywiadu:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Dodaj pytanie</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Zapisz pytanie</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pytanie:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Szablon odpowiedzi</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Usuń pytanie</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Przesuń pytanie w górę</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Przesuń pytanie w dół</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Zapisz pytanie jako nowe</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Błąd dodawania pytania</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Pytanie jest puste</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Błąd zapisu pytania</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Błąd tworzenia</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Nazwa jest pusta</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Zablokowane hasłem</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Blokada bieżącej sesji</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Ruchy implantów</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Ruchy obiektów</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Grupowanie obiektów</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Informacje o blokadzie badania</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Pomiar makroprogramu</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nazwa makropomiaru</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makropomiar</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Typ pomiaru</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Pomiar nagryzu poziomego</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Pomiar nagryzu pionowego</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Przekrój bieżącą płaszczyzną</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Przekrój odwrotny</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Resetuj przekrój</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Pomiar odcinka</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Pomiar pola odcinka</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Pomiar punkt–płaszczyzna</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Pomiar od punktu odniesienia</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Linia prowadząca</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Usuń pomiar</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Kontynuuj zaznaczanie</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Zakończ zaznaczanie</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Pokaż przekrój</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Usuń widoczne pomiary</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Rzutuj wybrany pomiar</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Rzutuj wszystkie pomiary</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Nie rzutuj pomiarów</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Usuń płaszczyznę</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Usuń widoczne płaszczyzny</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Ustaw widok na płaszczyźnie</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Usuń linię prowadzącą</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Usuń widoczne linie prowadzące</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Dodaj makro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importuj makro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Eksportuj makro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Usuń makro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Dodaj pomiar</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mierz</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Zmień nazwę i typ</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Aktualizuj pozycję</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Wyczyść punkty</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Płaszczyzny, przekroje i pomiary</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Makroprogramy</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Pokaż zamki</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Płaszczyzny współrzędnych</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Płaszczyzny</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Linie prowadzące</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Makropomiary</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Dodaj nowe makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nazwa makra:</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Usuń wybrane</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Ta operacja usunie wszystkie notatki i zdjęcia. Czy chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Nie znaleziono sumy kontrolnej</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Szczegóły sumy kontrolnej</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Licznik modyfikacji</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Podpis cyfrowy</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informacje o modelu</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model jest oryginalny</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model został zmodyfikowany</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Zestaw ruchu</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Wybierz zestaw ruchu</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Zestaw ruchu %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automatycznie obracaj model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Biblioteka:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Użyj aparatu</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Odległość od brzegu:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulacja:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Odległość zamka od brzegu:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Cofnij akceptację</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Biblioteki ruchu nie są zainstalowane. Z tego powodu Ruch nie będzie działać.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Zęby nie mają pomiarów. Z tego powodu Ruch nie będzie działać.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Wybierz zestaw ruchu dla:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Zastąp ruch na:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Pozycja ruchu: </translation>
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
        <translation>Informacje o notatce</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Zmień notatkę</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Dodaj obszar notatki</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Wyczyść obszar notatki</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Usuń notatkę</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Drukuj wybraną notatkę</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Drukuj wszystkie notatki</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Zapisz wybraną notatkę</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Zapisz wszystkie notatki</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Dodaj załącznik</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Usuń załącznik</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Pokaż tylko notatki z aktywnego modelu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Notatki użytkownika</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Notatki z konsultacji</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Wybierz katalog notatek</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Treść notatki</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Notatka lekarza</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notatki z katalogu modelu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Nie można wydrukować notatek</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Zapisz notatki jako TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Pliki TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Nie można otworzyć wybranego pliku do zapisu</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Załącznik PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Czy chcesz usunąć ten załącznik? Tej operacji nie można cofnąć!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Wybierz katalog notatek</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Wszystkie notatki</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Wybrana notatka</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Przekształcenie</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Użyj przekształceń względem punktu obrotu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Utwórz grupę z widocznych</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Wewnątrzustny</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Znajdź najlepszą okluzję</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Blokada ruchów obiektów</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Ruchy obiektów są już zablokowane!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Blokada grupowania obiektów</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Grupowanie obiektów jest już zablokowane!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Eksportowanie pliku STL do wysłania...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Obiekt wyeksportowany. Nie wyłączaj komputera przed pojawieniem się kolejnego komunikatu.
Sprawdź swoją skrzynkę pocztową w ciągu godziny</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Potwierdź wysłanie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Potwierdź, że chcesz wysłać „%1”</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Zmień nazwę obiektu</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Właściwości obiektu</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nazwa obiektu:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Powierzchnia:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Objętość:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Liczba ścian:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Eksportuj obiekt</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Pliki STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Eksportowanie pliku STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Błąd cięcia</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Błąd podczas cięcia geometrii</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Błąd dodawania</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Błąd podczas dodawania geometrii</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerw</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Zmień średnicę nerwu</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Średnica:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Usuń małe obiekty</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Próg ścian:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Przypisz obiekt jako ząb</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Wybierz zęby fantomowe</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Przesuwaj obiekty w widokach</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Usuń obiekt</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Zmień kolor obiektu</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Usuń wszystkie ukryte obiekty</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikuj obiekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Odwróć obiekt</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Pokaż tylko szczękę z zębami</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Pokaż tylko żuchwę z zębami</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ukryj wszystko</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Utwórz grupę ze wszystkich widocznych obiektów</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Usuń grupę (rozgrupuj obiekty)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Zmień kolor grupy</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikuj grupę</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Odwróć grupę</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Wyślij obiekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Wyślij obiekt ze scan body</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Wytnij otwory wkładkami</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Dodaj wkładki do obiektu</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Dodaj łączniki do obiektu</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Wytnij otwory implantami</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Utwórz nerw</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Ustaw punkty nerwu</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Resetuj okno przypisania zębów</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Blokada ruchów obiektów</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Blokada grupowania obiektów</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Przesuń obiekt do pierwszego kontaktu</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Dodaj ząb fantomowy</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Odłącz atachmenty</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Ustaw bieżącą pozycję jako początkową</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Resetuj przekształcenie</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Zastosuj przekształcenie</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Zastosuj przekształcenie do wszystkich</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Podziel obiekt</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Anuluj podział obiektu</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Ustaw punkty</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Odwróć kierunek</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Próg ścian:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. kąt:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. krawędź trójkąta:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Płaszczyzna frankfurcka</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Płaszczyzna frankfurcka:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Dwa punkty Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Dwa punkty Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Wskaż w tej kolejności:
1. Orbitale
2. Prawy Porion
3. Lewy Porion
4. Punkt na linii pośrodkowej</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Wskaż w tej kolejności:
1. Prawy Orbitale
2. Porion
3. Lewy Orbitale
4. Punkt na linii pośrodkowej</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Wskaż punkty orientacyjne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Naturalna pozycja głowy z bieżącego widoku</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Przednio-tylna</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 – Dobre zazębienie, klasa I, II lub III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 – Mniej niż pół jednostki od pełnego zazębienia</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 – Pół jednostki (guzek na guzek)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 – Brak bocznego zgryzu otwartego</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 – Boczny zgryz otwarty na co najmniej dwóch zębach większy niż 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Poprzeczna</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 – Brak zgryzu krzyżowego</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 – Tendencja do zgryzu krzyżowego</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 – Jeden ząb w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 – Więcej niż jeden ząb w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 – Więcej niż jeden ząb w zgryzie przewieszonym</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Linia pośrodkowa</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 – Zgodna lub do jednej czwartej szerokości dolnego siekacza</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 – Od jednej czwartej do połowy szerokości dolnego siekacza</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 – Więcej niż połowa szerokości dolnego siekacza</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Brak nagryzu pionowego i brak zgryzu otwartego</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Zmierzony nagryz pionowy</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nowy pomiar</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Klasa nagryzu pionowego</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 – Pokrycie dolnego siekacza do jednej trzeciej</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 – Pokrycie od jednej trzeciej do dwóch trzecich</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 – Pokrycie od dwóch trzecich do pełnej wysokości zęba</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 – Pokrycie równe lub większe niż pełna wysokość zęba</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Zmierzony nagryz poziomy</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nowy pomiar</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Przedni zgryz krzyżowy</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 – Brak zgryzu krzyżowego</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 – Jeden lub więcej zębów w kontakcie brzeg do brzegu</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 – Jeden ząb w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 – Dwa zęby w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 – Więcej niż dwa zęby w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Punkt kontaktu</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Dodaj punkt przed</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Dodaj punkt za</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>Przekroje 1 x 1</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>Przekroje 2 x 1</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>Przekroje 3 x 2</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>Przekroje 4 x 3</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Pozycjonowanie implantów w szczęce</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Pozycjonowanie implantów w żuchwie</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Przekroje objętości wzdłuż krzywej panoramicznej</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Obraz panoramiczny objętości</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Wyśrodkuj w pionie</translation>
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
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Powtórz hasło</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Hasło jest za krótkie (co najmniej 5 znaków)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Hasła nie są zgodne!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Hasło jest nieprawidłowe!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Dane osobowe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Urodzenie</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Miejsce:</translation>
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
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Nr domu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Leczenie</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Leczenie zakończone</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Początek leczenia</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Koniec leczenia</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Wybierz zdjęcie ze zdjęć modelu</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Wybierz zdjęcie z dysku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Opiekunowie…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nowy pacjent</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Wyjdź bez zapisywania</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Wypełnij co najmniej pola imienia i nazwiska!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Czy na pewno chcesz dodać tego pacjenta bez numeru telefonu?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potwierdź wyjście</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Czy na pewno chcesz wyjść bez zapisywania?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Pacjent: %1 %2, %3 lat</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Dołącz nazwę</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Zezwalaj na dodanie predefiniowanej nazwy do nazwy pliku</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Przytnij zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_lewy</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Półprofil_lewy</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Uśmiech</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Półprofil_prawy</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_prawy</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Pantomogram</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okluzja</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Wewnątrzustne_prawe</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Wewnątrzustne_lewe</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Dodaj zdjęcie</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Usuń zdjęcie</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportuj zdjęcie</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Eksportuj wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibruj zdjęcie</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Zmień nazwę i opis zdjęcia</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Przytnij zdjęcie</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Drukuj zdjęcie</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generuj obraz cefalometryczny</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Ustaw jako cefalogram</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Ustaw jako osobiste</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Pierwszy plan</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Resetuj plany zdjęcia</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Pokaż jako okno pływające</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Zdjęcie już istnieje</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Zmień nazwę zdjęcia</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Dodaj zdjęcie do modelu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Błąd wczytywania pliku</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Pliki obrazów (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Błąd wczytywania pliku. Nierozpoznany format.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Czy chcesz usunąć zdjęcie?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Zastosuj do nowych</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Pliki obrazów (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Wybrane zdjęcie</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Nie można uruchomić drukarki</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Zdjęcie</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Głowa</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Przód</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Pierwsza płaszczyzna</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Druga płaszczyzna</translation>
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
        <translation>Rzutuj na płaszczyznę</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Rzutuj pomiary na płaszczyznę</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Rzutuj pomiary zębów szczęki na płaszczyznę</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Rzutuj pomiary zębów żuchwy na płaszczyznę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Pomiary łuku</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Szerokość górna 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Szerokość górna 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Szerokość dolna 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Szerokość dolna 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Kierunek wysokości dolnej</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Kierunek wysokości górnej</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Punkt szczytowy łuku dolnego</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Punkt szczytowy łuku górnego</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Górne</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolne</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Szerokość 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Szerokość 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Kierunek wysokości</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Punkt szczytowy łuku</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Długość łuku górnego</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Długość łuku dolnego</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Wysokość górna</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Wysokość dolna</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Zapisane</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Zapisz bieżące wartości jako odniesienie</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Ząb fantomowy</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Wypełnij kartę medyczną...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Sekcja wypełniona</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Sekcja pusta</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Sekcja częściowo wypełniona</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Sekcja nie dotyczy</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Karta medyczna PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Protokół antropometryczny PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Cefalometria PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Karta medyczna</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Zapisz kartę medyczną</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Plik %1 istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Nie można zapisać karty medycznej PDF w %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Zapisz protokół antropometryczny</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Protokół antropometryczny</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Nie można zapisać protokołu w %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Nie wykonano cefalometrii</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Opcje importu STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Wybierz opcje importu pliku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Wyśrodkuj geometrię 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Odwróć geometrię 3D</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Skala musi być większa od 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Biblioteka scan body</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Użyj scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Znaleziono scan body gotowe do importu: %1</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Błąd podczas importowania biblioteki</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Zaimportowano scan body: %1.
Pominięto: %2.
Zastąpiono: %3.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import zakończony pomyślnie</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Nie zaimportowano żadnych scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Z tyłu</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Z przodu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Z dołu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Ustaw notatkę</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Edytuj notatkę</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Ustaw zdjęcie</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Ustaw najnowszą notatkę</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Ustaw najstarszą notatkę</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Ustaw model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Ustawienia półautomatycznego set-upu</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Łuk górny</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Łuk dolny</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Bieżąca długość konturu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Bieżąca szerokość 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Bieżąca szerokość 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Bieżąca wysokość: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Bieżąca długość: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Wybierz bibliotekę zamków</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Wybierz zestaw zamków dla łuku górnego</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Wybierz zestaw zamków dla łuku dolnego</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Dane użytkownika </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Treść opinii </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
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
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Wyślij tę opinię także na mój e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Błąd adresu e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Adres e-mail jest nieprawidłowy. Sprawdź go i wpisz ponownie</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Wiadomość wysłana!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Zdefiniuj skróty</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Skrót dla wybranej operacji:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Przypisz nowy skrót</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Nowy skrót jest już przypisany do:</translation>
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
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>informacja</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Nowe skróty klawiszowe zadziałają po ponownym uruchomieniu programu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [brak daty]</translation>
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
        <translation>Pokaż lewy przekrój objętości</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Pokaż przedni przekrój objętości</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Pokaż prawy przekrój objętości</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Nałóż</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Wyczyść punkty</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Usuń ostatni punkt w górnym widoku</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Usuń ostatni punkt w dolnym widoku</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Nałóż każdą część osobno</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Wspólne przekształcenie</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Wskaż punkty chirurgiczne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Tnij</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Tnij na zewnątrz</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Tnij górną płaszczyzną</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Tnij dolną płaszczyzną</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Przekształcenia</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Błąd cięcia obiektu 3D</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Sprawdź, czy położenia płaszczyzn „tył” i „przód” są poza strukturą obiektu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Szablon chirurgiczny</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Numer referencyjny klienta</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Typ planu chirurgii wirtualnej</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Obiekty żuchwy</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Obiekty przed leczeniem</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Obiekty po leczeniu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Przesuń zakładkę w górę</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Przesuń zakładkę w dół</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Lokalizacja zdjęcia</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>W pliku modelu</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>W globalnym katalogu zdjęć</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Segmentacja zębów – tryb seryjny</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Usuń niezaznaczone pliki</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Dodane pliki</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Dodawanie plików do trybu seryjnego</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Pokaż porady</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan leczenia</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Główny problem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Czy ta osoba wymaga leczenia przedortodontycznego?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnoza</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Plan leczenia</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Inne informacje</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Cel leczenia</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Główny opis leczenia</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Użyte zamki</translation>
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
        <translation>Częstotliwość wizyt</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Zalecenia dotyczące leczenia</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Zalecenia dotyczące retencji</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Użyte wyroby medyczne</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa wyrobu</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Czas stosowania wyrobu</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Dodaj wyrób</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Zapisz wyrób</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Usuń wybrany wyrób</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Dodaj informacje o wyrobie</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Wpisz nazwę wyrobu</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nazwa łuku</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Czas łuku</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Dodaj łuk</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Zapisz łuk</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Usuń wybrany łuk</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Dodaj informacje o łuku</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Wpisz nazwę łuku</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Dodatkowe leczenie</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nazwa leczenia</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Czas leczenia</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Dodaj leczenie</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Zapisz leczenie</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Usuń wybrane leczenie</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Dodaj informacje o leczeniu</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Wpisz nazwę leczenia</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Zdefiniowane sekwencje</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Dodaj sekwencję dla stłoczenia &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Dodaj sekwencję dla stłoczenia &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Wpisz prawidłową liczbę tygodni</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Historia wersji</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo wersja 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Obsługa macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Cofanie/ponawianie we wszystkich funkcjach</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Obsługa segmentacji zębów</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Zmiany w wirtualnym artykulatorze</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Różne skórki</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Nowy widok porównania</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Zmieniony tryb pomiarów makro</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Poprawiona obsługa przezroczystości</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Obsługa wielu płaszczyzn</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Nowy pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Zmiany w notatkach użytkownika</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Zmiany w funkcji robienia zdjęć</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo wersja 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Dodawanie i kalibracja zdjęć w modelu</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Nałożenie punktów kłykci na podstawie zdjęcia RTG</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo wersja 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Rozmieszczanie zębów z zamkami na łukach</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Wirtualny artykulator</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo wersja 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Wyłączenie żuchwy lub szczęki wyłącza też wszystkie połączone podobiekty</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 rodzaje siatki we wszystkich wymiarach</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo wersja 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analiza indeksu PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Okluzja 3D</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo wersja 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nowe wersje językowe i ich automatyczna obsługa</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Narzędzie linii prowadzących</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo wersja 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Pomiary długości łuku</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Linijka (widoczność konfigurowalna)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo wersja 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Ulepszona przezroczystość zębów</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Powiększanie okluzogramu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Podgląd zdjęcia</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Ustaw zdjęcie jako cefalometryczne</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Kierunek nosa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Długość [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Odbij w poziomie</translation>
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
        <translation>Ruch żuchwy</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Klatka</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Kłykcie</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Obróć wokół prawego kłykcia</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Obróć wokół lewego kłykcia</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Obrót wokół kłykci</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Obrót prawego kłykcia</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Obrót lewego kłykcia</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruzja</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Kąt lewego guzka stawowego</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Kąt prawego guzka stawowego</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Wskaż punkty kłykci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Ruchome obiekty</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>RTG</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Pozycja Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Pozycja Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>RTG czołowe</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Pozycja X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Punkty orientacyjne</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Wybierz punkt</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Odwodzenie</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotruzja</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt przód</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Żucie prawe</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Żucie lewe</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Żucie</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Nieznane badanie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Wysokość szczęki:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Wysokość żuchwy:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Rozpocznij splint</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Utwórz splint</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Anuluj splint</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Tworzenie splintu...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Błąd tworzenia splintu</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Błąd podczas tworzenia splintu</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Obrys splintu został zapisany. Siatka splintu nie jest z niego tworzona.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Kliknij na modelu punkty obrysu splintu (tryb „Wskaż punkt”).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Gdzie dodać?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Gdzie chcesz dodać zasoby?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Model główny</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktywny model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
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
        <translation>Nieprawidłowa nazwa „%1”: nazwa musi być jedną częścią ścieżki, bez „/”, „\”, „..” ani znaków sterujących.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Błąd FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Serwer FTP laboratorium nie jest ustawiony.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Nie można otworzyć pliku lokalnego %1 do zapisu.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Nie można zapisać pliku lokalnego %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>nie można odczytać pliku lokalnego</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Ścieżka pliku lokalnego lub zdalnego jest pusta.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Plik lokalny nie istnieje.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Nie można usunąć istniejącego pliku w katalogu tymczasowym.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Nie można skopiować pliku do katalogu tymczasowego.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Pliku %1 nie ma na serwerze.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Nie można zapisać pliku %1 w katalogu tymczasowym.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Model jest w trakcie sprawdzania. Aby uzyskać więcej informacji, skontaktuj się z biurem Kambrio.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Zamówienie nakładek oczekuje na realizację. Aby uzyskać więcej informacji, skontaktuj się z biurem Kambrio.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Nierozpoznany błąd. Aby uzyskać więcej informacji, skontaktuj się z biurem Kambrio.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Wpisz imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Nie można usunąć pliku w katalogu tymczasowym.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Zamówienie oczekuje na realizację. Czy chcesz rozpocząć nowy proces dla tego modelu?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Zamówienie zostało już złożone. Aby uzyskać więcej informacji, skontaktuj się z biurem Kambrio</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Te foldery na serwerze laboratorium mają nazwy, których nie można użyć, i zostały pominięte: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Pobieranie %1 jest niekompletne: %2; plik lokalny nie został zmieniony.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Pobieranie %1 jest niekompletne lub uszkodzone: %2; plik lokalny nie został zmieniony.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Nie przekazano geometrii do wątku</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Nie można zapisać pliku PDF</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Trwa generowanie diagramu</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie wczytano geometrii</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Brak nazwanych macierzy</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Brak zębów</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> górne – scalone</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> dolne – scalone</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> górne – scalone GOTOWE</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dolne – scalone GOTOWE</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Scalanie %1 nie powiodło się: operacja logiczna na %2 nie dała zamkniętej siatki. Nic nie dodano.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Nie ma kroku set-upu do scalenia: najpierw utwórz set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>nie ma żadnych ścian</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>jego otwarte krawędzie nie tworzą pętli</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>otwarty brzeg o %1 krawędziach nie jest prostym obrysem, patrząc w poprzek niego</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>łata nad jego otwartym brzegiem przecinałaby łuk zębowy (ściany: %1)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>łaty pozostawiają otwarte krawędzie (%1) i krawędzie wspólne dla więcej niż dwóch ścian (%2)</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>nie utworzono siatki</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Scalanie %1 nie powiodło się: nie można było zamknąć otwartego brzegu skanu %2 do scalenia (%3). Nic nie dodano.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Nie udało się umieścić zamka na powierzchni przedsionkowej zęba %1 i nie został on przyklejony.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Brak zęba lub ząb nie ma wszystkich pomiarów, przez co algorytm NIE zadziała</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Podgląd zdjęcia</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generowanie implantu nie powiodło się!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Umieszczanie implantu</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Na zębie %1 jest już implant. Czy na pewno chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>certyfikat serwera nie jest zaufany</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>certyfikat serwera dotyczy innej nazwy hosta</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>certyfikat serwera wygasł</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>serwer odrzucił połączenie</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serwer nie odpowiedział w czasie</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>nie znaleziono nazwy hosta serwera</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Serwer jest niedostępny</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Serwer jest niedostępny: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>serwer nie udzielił użytecznej odpowiedzi</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>serwer laboratorium nie jest ustawiony</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Nie udało się wysłać wiadomości</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Nie można otworzyć pliku

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>nie ustawiono serwera poczty</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>serwer poczty odpowiedział: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Nieoczekiwana odpowiedź serwera SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>nie można użyć adresu nadawcy lub odbiorcy</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>stopnia</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Obrót wokół osi długiej:  %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Dodaj zdjęcie do modelu</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Błąd wczytywania pliku. Nierozpoznany format.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [brak daty]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Ten ząb</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Jedna szczęka</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Wszystkie zęby</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikacja jest już uruchomiona!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Nie pokazuj ponownie.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Ostatnio otwarty 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Ostatnio otwarty 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Ostatnio otwarty 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Ostatnio otwarty 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Strefa bezpieczeństwa jest ustawiona poniżej bezpiecznej wartości (%1 mm). Nie zalecamy jej używania. Czy mimo to chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generowanie karty medycznej...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Ząb:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analizowanie modelu...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>wypełnianie otworów...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Tworzenie zestawu zamków...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Tworzenie zestawu ruchu...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optymalizacja...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Dodawanie stożków...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Usuwanie małych obiektów...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Eksportowanie modelu...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Wywiad lekarski</translation>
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
        <translation>Analiza modelu</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Indeks PAR</translation>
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
        <translation>przesunięcie</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Analiza rosyjska</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Symetria</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Wysokości zębów</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up ręczny</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralowy</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidea</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Śliwkowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomidorowy</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fiołkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt konturu</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Kliknij prawym przyciskiem myszy na punkcie konturu, aby dodać nowy punkt</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Kliknij prawym przyciskiem myszy na punkcie konturu, aby usunąć ten punkt</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protruzja wirtualnego artykulatora: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Obrót wirtualnego artykulatora wokół kłykci: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Obrót wirtualnego artykulatora wokół prawego kłykcia: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Obrót wirtualnego artykulatora wokół lewego kłykcia: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Obrót %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Przesunięcie %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Kliknij prawym przyciskiem myszy na modelu, aby wskazać punkt nałożenia</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Wskazano %n punkt</numerusform>
            <numerusform>Wskazano %n punkty</numerusform>
            <numerusform>Wskazano %n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt chirurgiczny</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt lewego kłykcia</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Kliknij prawym przyciskiem myszy, aby dodać obszar notatki</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt prawego kłykcia</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt globalnego układu współrzędnych</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać obiekt do podziału</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt pomiaru</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt pomiaru makro</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt linii prowadzącej</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt płaszczyzny</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt symetrii</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Nie można jednocześnie wskazać więcej niż jednego punktu po tej samej stronie osi „y”</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkty szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Wykryto kolizję</translation>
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
        <translation>Przycięte zęby górne</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Przycięte zęby dolne</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentacja zębów...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Tworzenie konturu...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Wyszukiwanie konturów...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Kontur został już utworzony</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Wskaż co najmniej 4 punkty</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Tworzenie konturu zęba...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Tworzenie szablonu wiertniczego...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Szablon wiertniczy</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Wycinanie otworów w obiekcie...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cięcie obiektów...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punkt–punkt</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Pole odcinka</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punkt odniesienia</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punkt–płaszczyzna</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Linia prowadząca</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Zmieniono atachment</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Zmiana atachmentu może wpłynąć na istniejące leczenie nakładkami</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Zmieniono set-up</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Set-up został zmieniony. Zastosowanie zmian usunie istniejące dane nakładek. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Nie pokazuj więcej tego ostrzeżenia</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Osiągnięto maksymalną liczbę atachmentów dla %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n tydzień</numerusform>
            <numerusform>%n tygodnie</numerusform>
            <numerusform>%n tygodni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Wybierz zdjęcie ze zdjęć modelu</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ORYGINAŁ</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Badanie porównawcze</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Nałożenie</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Zapisz XML jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generowanie XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Pierwsza szczęka</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Pierwsza żuchwa</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Druga szczęka</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Druga żuchwa</translation>
    </message>
</context>
</TS>

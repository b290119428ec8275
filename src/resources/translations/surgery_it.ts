<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Errore durante il salvataggio del file PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indice parziale</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Indice parz. atteso</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Deviazione parziale</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Indice mascellare</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Indice mascellare atteso</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Deviazione mascellare</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Indice mandibolare</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Indice mandibolare atteso</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Deviazione mandibolare</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indice totale</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Indice totale atteso</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Deviazione totale</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indice misurato</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indice atteso</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Superiore misurato</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Superiore atteso</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Deviazione superiore</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Inferiore misurato</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Inferiore atteso</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Deviazione inferiore</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Rapporto anteriore</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Spazio mascellare PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Spazio mascellare I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Spazio mascellare CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Spazio mascellare totale</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Larghezza denti mascellari PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Larghezza denti mascellari I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Larghezza denti mascellari CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Larghezza denti mascellari totale</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway mascellare PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway mascellare I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway mascellare CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway mascellare totale</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Ricostruzione / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Spazio mandibolare PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Spazio mandibolare I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Spazio mandibolare CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Spazio mandibolare totale</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Larghezza denti mandibolari PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Larghezza denti mandibolari I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Larghezza denti mandibolari CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Larghezza denti mandibolari totale</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibolare PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibolare I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibolare CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway mandibolare totale</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTROM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Mascella S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Mascella S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Mascella S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Mascella SOMMA 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Mascella S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Mascella S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Mascella S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Mascella SOMMA 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Discrepanza mascellare</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandibola S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandibola S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandibola S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandibola SOMMA 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandibola S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandibola S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandibola S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandibola SOMMA 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Discrepanza mandibolare</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Somma incisivi superiori</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Mascella ant. misurata</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Mascella ant. attesa</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Mascella ant. deviazione</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Mascella post. misurata</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Mascella post. attesa</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Mascella post. deviazione</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandibola ant. misurata</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandibola ant. attesa</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandibola ant. deviazione</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandibola post. misurata</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandibola post. attesa</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandibola post. deviazione</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Somma incisivi inferiori</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Mascella destra misurata</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Mascella destra attesa</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Mascella destra deviazione</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Mascella sinistra misurata</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Mascella sinistra attesa</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Mascella sinistra deviazione</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibola destra misurata</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandibola destra attesa</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibola destra deviazione</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibola sinistra misurata</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandibola sinistra attesa</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibola sinistra deviazione</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Mascella misurata</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Mascella attesa</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibola misurata</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibola attesa</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDICE PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Salva PDF dell&apos;analisi come</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Paziente: %1</translation>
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
        <translation>Sagittale</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Coronale</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Assiale</translation>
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
        <translation>Impossibile aprire il file di cefalometria</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Inserire il nome completo del paziente</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Impossibile terminare. Non tutti i punti sono stati indicati</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Salva risultato</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Impossibile scrivere il file dei risultati %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>File del modello</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Apri file dei risultati</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Aprire il file dei risultati?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Report della chirurgia cefalometrica</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Scegli nota</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>non è un file DICOM leggibile</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>non contiene immagini</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>appartiene a un&apos;altra serie</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>immagine di %1 x %2 pixel, la serie ha %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>il file multi-frame %1 viene caricato da solo</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>stessa posizione di sezione di %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>stesso numero di istanza di %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 file della cartella escluso dal volume:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n file della cartella escluso dal volume:</numerusform>
            <numerusform>%n file della cartella esclusi dal volume:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  e altri %n</numerusform>
            <numerusform>  e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 file non indica la posizione dell&apos;immagine: le sezioni sono ordinate per numero di istanza.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n file non indica la posizione dell&apos;immagine: le sezioni sono ordinate per numero di istanza.</numerusform>
            <numerusform>%n file non indicano la posizione dell&apos;immagine: le sezioni sono ordinate per numero di istanza.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Tutti i file indicano la stessa posizione dell&apos;immagine: le sezioni sono ordinate per numero di istanza.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Le sezioni non sono equidistanti (da %1 a %2 mm di distanza); il volume usa %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>il certificato del server non è attendibile</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>il certificato del server è per un altro nome host</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>il certificato del server è scaduto</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>il server ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>il server non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>il server non offre una connessione cifrata</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>la risposta del server non è una risposta FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Impossibile caricare la libreria di rete libcurl: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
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
        <translation>La ricerca richiederebbe %1 passi di calcolo, più di %2. Scegliere meno passi o meno assi.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Ricerca dell&apos;occlusione migliore...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Controllo delle collisioni
tra i denti</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calcolo dei passi del set-up...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Controllo delle zone di sicurezza...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Impossibile allineare l&apos;abutment selezionato: l&apos;angolo del segmento superiore sarebbe troppo ampio</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Dente: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantasma)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generazione XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calcolo dell&apos;occlusione...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calcolo delle collisioni...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Rimozione oggetto</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>La sezione non ha potuto chiudere la superficie di taglio di ogni modello: alcune parti restano aperte.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Controllo delle collisioni tra i denti</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Divisione dell&apos;oggetto...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcolo delle distanze del set-up</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dietro</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Condilo destro</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Condilo sinistro</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Punto incisale</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Rimuovere davvero %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Creazione dei contorni...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentazione dei denti...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Aggiunta dei coni...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distanza tra il punto %1 e il punto %2 è
    %3 mm nel primo studio confrontato
    %4 mm nel secondo studio confrontato

Verificare che i punti siano stati indicati correttamente</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distanza tra il punto %1 e il punto %2 è
    %3 mm sul modello Mivo
    %4 mm nei dati del volume (file DICOM)

Verificare che i punti siano stati indicati correttamente</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Punti sospetti</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>punti indicati attorno al dente %1: solo %2; indicarne almeno 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>il contorno del dente %1 è vuoto; selezionare di nuovo il dente</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>il contorno del dente %1 non passa per i punti indicati attorno ad esso; spostarli sulla gengiva attorno alla corona</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>il contorno del dente %1 non racchiude i punti indicati attorno ad esso</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>il contorno del dente %1 gira anche attorno al dente %2; indicare i punti del dente %1 tra i due denti</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>nessuna corona si trova dentro il contorno del dente %1; indicare i punti attorno alla base della corona</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>il taglio del dente %1 non si chiude attorno alla sua corona; verificarne il contorno</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>superiore</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>inferiore</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>il contorno del dente %1 corre lungo il bordo della scansione; indicarlo sulla gengiva dentro la scansione</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>non è stato possibile tagliare l&apos;arcata lungo il contorno del dente %1; verificare che giri attorno alla base della corona</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Le facce di &quot;%1&quot; hanno orientamenti discordanti in %2 bordi che non si possono accordare (una superficie a una sola faccia). Tagli, riempimento dei fori e operazioni booleane possono non riuscire in quel punto.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>la gengiva rimasta dove il foro di %1 incontra quello del vicino attraversa se stessa; posizionare i punti di %1 tra i denti un po&apos; più lontano da quelli del vicino</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>la scansione dell&apos;arcata %1 attraversa se stessa in %2, e con essa la gengiva rimasta dopo il taglio; i denti sono tagliati</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>dente: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Impossibile riempire i fori.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Memoria insufficiente per riempire i fori di questo modello.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Il foro è troppo grande per essere riempito. Le unità del modello sono in millimetri?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n bordo resterebbe aperto</numerusform>
            <numerusform>%n bordi resterebbero aperti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n bordo sarebbe condiviso da più di due facce</numerusform>
            <numerusform>%n bordi sarebbero condivisi da più di due facce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>la superficie intersecherebbe se stessa in %n faccia</numerusform>
            <numerusform>la superficie intersecherebbe se stessa in %n facce</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Impossibile riempire i fori: %1. Il modello non è stato modificato.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>qualsiasi toppa sul margine del foro attraverserebbe il modello</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>il foro di %1 bordi in (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Sono stati riempiti %1 fori su %2. Non riempiti: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Impossibile riempire i fori: %1 Il modello non è stato modificato.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>la toppa su un margine di %1 bordi coprirebbe %2 mm², più del doppio dei %3 mm² racchiusi dal margine</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>la toppa su un margine di %1 bordi sporgerebbe di %2 mm oltre il margine, che misura %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Lo studio non ha una cartella clinica.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Lo studio non ha dati del paziente.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>La cartella clinica non ha un nome di file.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Impossibile avviare la scrittura PDF per %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Impossibile iniziare la pagina %1 della cartella clinica.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Impossibile scrivere la cartella clinica in %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Impossibile scrivere la cartella clinica in %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Crea nuovo impianto</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifica impianto</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Esporta libreria</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Impossibile aprire il file dell&apos;anamnesi</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Impossibile salvare il file dell&apos;anamnesi</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Piano di trattamento</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Creazione oggetto 3D</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>L&apos;oggetto 3D avrebbe più di %1 triangoli. Usare impostazioni di qualità inferiori o una soglia più alta.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Non c&apos;è alcun volume da cui creare un oggetto 3D.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Gli strati del volume hanno dimensioni diverse.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Memoria insufficiente. Usare impostazioni di qualità inferiori.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>La creazione dell&apos;oggetto 3D è stata annullata.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Nessuna parte del volume supera la soglia.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Con la soglia %1 la superficie sarebbe il bordo del volume stesso e non una struttura al suo interno. Scegliere una soglia più alta.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Il file è troppo grande per essere un file macro: %1 byte (al massimo %2 byte).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Non è un file macro</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Errore durante l&apos;allocazione della memoria</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Caricamento del file del modello</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Errore durante il caricamento del file del modello</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importa file DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>File DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Il file selezionato non è un file DICOM valido</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Paziente: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Importare tutti i file della cartella?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Trovati %1 file DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Caricamento dei file DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Errore durante il caricamento dei file DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Avviso di caricamento</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 file sono danneggiati e sono stati sostituiti.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Unione dei denti superiori</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Unione dei denti inferiori</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Cartella clinica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articolatore</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Apri file dell&apos;articolatore</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>File dell&apos;articolatore (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Caricamento del file dell&apos;articolatore</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Errore durante il caricamento del file dell&apos;articolatore</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Impossibile unire l&apos;arcata superiore: l&apos;operazione booleana non è riuscita su %1. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Impossibile unire l&apos;arcata inferiore: l&apos;operazione booleana non è riuscita su %1. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Apri file del modello</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>File del modello (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nessun oggetto trovato</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importazione attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleziona il dente di appartenenza</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida chirurgica</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Vista impianto</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Scegli file di cefalometria</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>File di cefalometria (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Esiste già una cefalometria con questo nome. Continuare?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>File di cefalometria (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Rimuovere?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Rimuovere questa cefalometria? L&apos;operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Carica file dello studio</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>File dello studio (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Errore durante il caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Non è possibile aggiungere altri modelli a questo caso</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Carica file del modello</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Preparazione dei modelli semi-automatici...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: la segmentazione automatica non è possibile.
Provare a definire manualmente i contorni dei denti.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentazione dei denti completata!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentazione dei denti in serie</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Questi file sono stati ignorati perché il file di output esiste già:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Crea contenitore per disco</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Scegli la cartella del contenitore CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>File ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Salvataggio dello studio</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Errore durante il salvataggio del file dello studio</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Creazione del file ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Errore durante la creazione del file ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Il modello è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Salva file del modello con nome</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>File del modello (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Errore durante il salvataggio del file del modello</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>File del modello (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Salvataggio del file del modello</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Salvataggio studio</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Questo file verrà salvato sul computer locale. Non cambierà sul server di Kambrio.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Report della dima di foratura</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Report della guida chirurgica</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Panoramica generale del caso</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nome del paziente: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Numero di cartella: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Variazioni verticali (y) rispetto al piano orizzontale di Francoforte</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valori positivi verso coronale)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Variazioni sagittali (z) rispetto al piano frontale</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valori positivi verso anteriore)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Variazioni trasversali (x) rispetto al piano mediosagittale</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valori positivi verso sinistra)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distanze verticali (y) rispetto al piano orizzontale di Francoforte</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distanze sagittali (z) rispetto al piano frontale</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distanze trasversali (x) rispetto al piano mediosagittale</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Impianti</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Dima di foratura</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Proprietà dell&apos;impianto</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Mostra o nasconde la barra delle proprietà dell&apos;impianto</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importa file STL della mascella</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importa file STL della mandibola</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importa file STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importa file radiografico</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>File STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importazione del file STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Errore durante l&apos;importazione del file STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>E-mail al laboratorio</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Il modello è stato caricato, ma l&apos;e-mail che avvisa il laboratorio non è stata inviata: %1

Inviare di nuovo l&apos;e-mail?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>le impostazioni e-mail del laboratorio sono incomplete</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Nome file del modello da caricare</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Esportazione del file STL da caricare...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Oggetto esportato. Non spegnere il computer prima che compaia il messaggio successivo.
Controllare la casella di posta entro la prossima ora</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Caricamento del modello riuscito.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Inserire l&apos;ID CLIENTE a cui caricare questo modello: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Genera XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Istruzioni per l&apos;uso</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Ripristina interfaccia del programma</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Chiudi file del modello</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Apri studio</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Apri studio per confronto</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Esporta separatamente gli oggetti visibili</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Mostra volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Mostra contorno</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Mostra piani</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Mostra volume in alta qualità</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Mostra MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Mostra oggetti 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Mostra occlusione</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aggiorna occlusione</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Mostra collisioni</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Mostra contatti occlusali</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vista DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vista panoramica</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sei viste</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Viste personalizzate</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vista di sovrapposizione</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Quattro viste</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Due viste</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vista occlusale</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Ruota oggetto</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Sposta oggetto</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Scala oggetto</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Sposta perno</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Seleziona punto</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Mostra/nascondi tutte le schede</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Mostra schede predefinite</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Scambia destra e sinistra DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Scambia alto e basso DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Scambia fronte e retro DICOM</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Crea oggetto 3D dal volume</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Apri file del modello per confronto</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Carica attachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Unisci oggetti superiori</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Unisci oggetti inferiori</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Unisci oggetti superiori dalla vista</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Unisci oggetti inferiori dalla vista</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Salva file del modello</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Nascondi basi</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Nascondi lato sinistro</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Nascondi lato destro</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vista prospettica</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vista stereo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostra mascella</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostra mandibola</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Mostra entrambe le arcate</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sezione sul piano corrente</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Sezione inversa</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Misura punto-piano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolare</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Misura segmentale</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Misura del punto di riferimento</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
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
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Stampa misure</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Sposta piano corrente in avanti (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Sposta piano corrente in avanti (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Sposta piano corrente indietro (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Sposta piano corrente indietro (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Cattura immagine</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Stampa vista</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Stampa vista (sfondo bianco)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Stampa vista frontale del modello 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Stampa vista sinistra del modello 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Stampa vista destra del modello 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Stampa vista dall&apos;alto del modello 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Stampa vista dal basso del modello 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Stampa occlusione</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informazioni sul modello</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Blocca studio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Apri modello successivo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Sovrapponi modelli</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annulla sovrapposizione</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Set-up semi-automatico</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Carica cubo</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Carica sfera</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Carica ovale</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Carica trapezio</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Oggetto 3D</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcate</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometria</translation>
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
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Pannelli</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Temi</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Dimensioni attachment</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analisi</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Oggetti 3D</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentazione dei denti</translation>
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
        <translation>Indice PAR segmento superiore destro:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Indice PAR segmento superiore anteriore:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Indice PAR segmento superiore sinistro:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Indice PAR segmento inferiore destro:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Indice PAR segmento inferiore anteriore:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Indice PAR segmento inferiore sinistro:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Indice PAR occlusione buccale destra:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Indice PAR overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Indice PAR overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Indice PAR linea mediana:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Indice PAR occlusione buccale sinistra:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Dente 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Dente 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Dente 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Dente 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Dente 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Dente 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Dente 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Dente 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Dente 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Dente 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Dente 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Dente 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Dente 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Dente 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Dente 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Dente 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Dente 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Dente 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Dente 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Dente 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Dente 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Dente 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Dente 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Dente 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Dente 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Dente 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Dente 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Dente 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Dente 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Dente 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Dente 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Dente 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Larghezze mesio-distali dei denti:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Altezze mesio-distali dei denti:</translation>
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
        <translation>Misura da 16 A 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Misura da 14 A 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Misura da 36 A 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Misura da 34 A 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Misura Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Prima barra degli strumenti</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Seconda barra degli strumenti</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Terza barra degli strumenti</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Il presente documento deriva da un caso clinico creato nel software %1 e si basa su informazioni inserite da un utente di tale software. L&apos;utente del software %1 è l&apos;unico responsabile del caso clinico e della correttezza, completezza e adeguatezza di tutte le informazioni inserite. Il presente documento non costituisce una consulenza da parte di %1 e/o delle sue società collegate e partner, né in casi specifici né in generale, e non sostituisce la diagnosi di un odontoiatra specialista adeguatamente qualificato. %1 e le sue società collegate &amp; partner escludono pertanto espressamente qualsiasi responsabilità per danni diretti, consequenziali, incidentali, indiretti, punitivi o di altro tipo derivanti da o connessi al presente documento, o da errori o incompletezze nelle informazioni inserite nel software %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Riferimento cliente</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>creatori di</translation>
    </message>
    <message>
        <source>view</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modello 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Occlusione del modello</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Misure del modello</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Sostituzione oggetto</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Seleziona oggetto</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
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
        <translation>Codice fiscale:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID clinica:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Data della scansione:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PAZIENTE</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CASO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Salva PDF come</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Errore durante il salvataggio del file PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calcolo dello stripping</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Ordine inviato correttamente.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Errore nella creazione dell&apos;oggetto 3D</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Intervallo del volume </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Memoria insufficiente. Usare impostazioni di qualità inferiori.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Impossibile aprire il file immagine selezionato</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Apri la finestra di gestione</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Ripristina i tipi di oggetto dei tessuti molli</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Esporta attachment</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Carica attachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Sostituisci oggetto</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Carica sfera</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Genera PDF con sei viste</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Scambia alto e basso DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Scambia fronte e retro DICOM</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Mostra MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Rileva collisioni</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>È stato raggiunto il numero massimo di attachment per %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOCOLLO DI FORATURA</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diametro dell&apos;impianto</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Altezza dell&apos;impianto</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diametro dello strumento</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Altezza fino all&apos;arresto</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton indice totale: %1 %, atteso: %2 %, deviazione: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton indice parziale: %1 %, atteso: %2 %, deviazione: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mascella S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepanza: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandibola S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepanza: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, atteso: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mascella misurato %1 mm, atteso: %2 mm, deviazione: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandibola misurato %1 mm, atteso: %2 mm, deviazione: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus mascella atteso: %1 mm, mandibola atteso: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus mascella deviazione: %1 mm, mandibola deviazione: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mascella atteso: %1 mm, lato sinistro misurato: %2 mm, deviazione lato sinistro: %3 mm, lato destro misurato: %4 mm, deviazione lato destro: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandibola atteso: %1 mm, lato sinistro misurato: %2 mm, deviazione lato sinistro: %3 mm, lato destro misurato: %4 mm, deviazione lato destro: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont somma degli incisivi superiori: %1 mm, larghezza anteriore attesa: %2 mm, larghezza posteriore attesa: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont mascella deviazione della larghezza anteriore: %1 mm, deviazione della larghezza posteriore: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont mandibola deviazione della larghezza anteriore: %1 mm, deviazione della larghezza posteriore: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Rapporto anteriore: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Indice PAR somma:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>File di modello (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>File di mesh (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>File OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>File PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>File VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>File immagine (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Dell&apos;arcata superiore non è visualizzato nulla: visualizzarne il modello, i denti o gli attachment per unirli.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Dell&apos;arcata inferiore non è visualizzato nulla: visualizzarne il modello, i denti o gli attachment per unirli.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Non ci sono oggetti visibili da esportare.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>I modelli del set di modelli %1 sono stati sostituiti. Le viste mostrano il set di modelli %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Aprire prima uno studio con modelli.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Soglia della superficie (da %1 a %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>Ordinato</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizzato</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>In attesa di esame</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>In esame</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>In attesa della tua verifica</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Account utente</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server non disponibile</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server disponibile</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Accesso riuscito!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Accesso effettuato.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Numero del paziente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modelli 3D</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Stato del modello</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Errore di selezione</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Selezionare il modello da scaricare</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Salva modello come</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>File Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Download del modello</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Il modello non è stato scaricato correttamente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Modelli per allineatori</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Modello di sola lettura</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Questo modello verrà scaricato in sola lettura.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Il nome del file non può essere usato.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Selezionare il modello da accettare</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Non è possibile accettare ordini già accettati. Caricare di nuovo questo modello per avviare un nuovo ordine oppure contattare Kambrio per regolarizzare questo ordine</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Accettando questo modello verrà avviato un ordine di allineatori presso Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Accettare davvero?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; il file locale non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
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
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Passo precedente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Modifica passi dell&apos;arcata</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Scegliere le righe in cui avanza ciascuna arcata</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Modifica passi del dente</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Scegliere le righe in cui avanza il dente selezionato</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Calcola distanze</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Salva i passi degli allineatori come diagramma PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calcolo delle distanze degli allineatori</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Salva file PDF come</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramma.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nome e data</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nome del caso:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nessuna geometria caricata</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Nessun allineatore</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Nessun dente</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Nessun set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Calcolo del passo %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Calcolo del passo superiore %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Calcolo del passo inferiore %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Calcolo dello stripping per 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Crea report</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segmento %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Larghezza %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu inferiore</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu superiore</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segmento (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Altezza %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indice misurato</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indice atteso</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Incisivi superiori misurati</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Incisivi superiori attesi</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Incisivi superiori deviazione</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Incisivi inferiori misurati</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Incisivi inferiori attesi</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Incisivi inferiori deviazione</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indice parziale</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Indice parziale atteso</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Deviazione parziale</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Somma sei superiori</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Sei inferiori attesi</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Sei inferiori eccesso</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Somma sei inferiori</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Sei superiori attesi</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Sei superiori eccesso</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indice totale</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Indice totale atteso</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Deviazione totale</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Somma dodici superiori</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Dodici inferiori attesi</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Dodici inferiori eccesso</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Somma dodici inferiori</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Dodici superiori attesi</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Dodici superiori eccesso</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Rapporto anteriore</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Spazio mascellare PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Spazio mascellare I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Spazio mascellare CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Spazio mascellare totale</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway mascellare PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway mascellare I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway mascellare CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Leeway mascellare totale</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Ricostruzione / stripping mascellare</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Spazio mandibolare PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Spazio mandibolare I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Spazio mandibolare CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Spazio mandibolare totale</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibolare PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibolare I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibolare CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Leeway mandibolare totale</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Ricostruzione / stripping mandibolare</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Larghezza denti mascellari PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Larghezza denti mascellari I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Larghezza denti mascellari CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Larghezza denti mascellari totale</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Larghezza denti mandibolari PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Larghezza denti mandibolari I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Larghezza denti mandibolari CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Larghezza denti mandibolari totale</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Somma incisivi superiori (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Mascella anteriore misurata</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Larghezza anteriore attesa</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Deviazione anteriore mascellare</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Mascella posteriore misurata</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Larghezza posteriore attesa</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Deviazione posteriore mascellare</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Mandibola anteriore misurata</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Deviazione anteriore mandibolare</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Mandibola posteriore misurata</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Deviazione posteriore mandibolare</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Mascella destra misurata</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Mascella destra deviazione</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Mascella sinistra misurata</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Mascella sinistra deviazione</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Superiore atteso (destra)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Superiore atteso (sinistra)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibola destra misurata</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibola destra deviazione</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibola sinistra misurata</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibola sinistra deviazione</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Inferiore atteso (destra)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Inferiore atteso (sinistra)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Somma incisivi inferiori</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Mascella attesa</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Deviazione mascellare</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Mascella misurata</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibola attesa</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Deviazione mandibolare</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibola misurata</translation>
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
        <translation>Angolo 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Angolo 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Differenza 36/46 BC rispetto a 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Asse dalla griglia</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nuovo asse</translation>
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
        <translation>Spaziale</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Lungo la griglia</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Segmento superiore destro</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Segmento superiore anteriore</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Segmento superiore sinistro</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Segmento inferiore destro</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Segmento inferiore anteriore</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Segmento inferiore sinistro</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Occlusione buccale destra</translation>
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
        <translation>Linea mediana</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Occlusione buccale sinistra</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo piccola&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo grande&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo piccola&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo grande&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo piccola&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo grande&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo piccola&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo grande&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Analisi parziale:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Analisi totale:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Per avviare l&apos;analisi selezionare un dente nella scheda di analisi.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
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
        <translation>%1 somma S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 somma S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 discrepanza</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norma</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 tolleranza</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Risultato dell&apos;analisi</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Segmentazione semi-automatica</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Segmentazione manuale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>La segmentazione automatica non è possibile per questo modello.
Provare a definire manualmente i contorni dei denti.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Scegliere la modalità di segmentazione.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>I denti sono tagliati.
 Andare a &quot;Segmentazione dei denti&quot; per aggiungere i coni.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentazione dei denti completata!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Misure dei bracket</translation>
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
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Colore della griglia</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Arcata mascellare</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Misure dell&apos;arcata mascellare</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Arcata mandibolare</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Misure dell&apos;arcata mandibolare</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Misura attiva</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Asse di simmetria</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Simmetria mascellare sinistra</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Simmetria mascellare destra</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Simmetria mandibolare sinistra</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Simmetria mandibolare destra</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Piano orizzontale attivo</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Piano sagittale attivo</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Piano frontale attivo</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Punti del contorno del dente</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Contorni dei denti non completati</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Contorni dei denti</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Asse del dente</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Arcata mascellare 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Arcata mandibolare 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Punti 3D dell&apos;arcata 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Punti 3D dell&apos;arcata 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Arco bracket giallo</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Arco bracket blu</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Arco bracket rosso</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Punto di pressione</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Altri elementi</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Modello di base</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gengiva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annulla </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Ripristina predefiniti </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Dal sistema operativo</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Dimensione massima delle immagini (in pixel)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Non ritagliare le immagini</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Non applicare alle radiografie</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formato di denominazione dei denti:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Distanza degli occhi in modalità stereo (in mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valore massimo del rosso in modalità stereo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valore massimo del ciano in modalità stereo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotazione iniziale delle viste sagittali (in gradi)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Passo di spostamento in modalità post-posizionamento</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Consenti una sola istanza dell&apos;applicazione in esecuzione</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Mostra righello</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Mostra sistema di coordinate</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Esporta misure e analisi in file XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Forza l&apos;esportazione delle statistiche di occlusione in file XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Mostra i piani al termine delle misure</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Crea segmenti dell&apos;indice PAR dalle misure dei denti</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Mostra modelli lucidi</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Imposta widget personalizzato all&apos;avvio</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Attiva modalità widget personalizzato</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Attiva modalità schede</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Mostra informazioni sulla nuova versione all&apos;avvio</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Altezza degli incisivi</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Passo singolo di rotazione (in gradi)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Passo singolo di traslazione (in mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Moltiplicatore del movimento dei tessuti molli</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Dimensione del piano di misura</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Trasparenza del piano di misura</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Dimensione del punto di misura</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Mostra solo il contorno dell&apos;impianto</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Sposta e ruota gli impianti nella vista 3D</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Mostra la finestra informativa dell&apos;importazione DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Dimensione del piano</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Apri sempre i modelli dal seguente percorso</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Seleziona  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Usa indirizzo di aggiornamento</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Griglia piano XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Griglia piano YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Griglia piano ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Mostra griglia all&apos;avvio</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Primo tag immagine aggiuntivo</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Secondo tag immagine aggiuntivo</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Terzo tag immagine aggiuntivo</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Quarto tag immagine aggiuntivo</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Quinto tag immagine aggiuntivo</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Usa questo tag</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Host FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Porta FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Utente FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Password FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Consenti FTP non cifrato se il server non offre TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Avviso: senza TLS la password FTP, i nomi dei pazienti e gli studi viaggiano non cifrati e possono essere letti durante il percorso.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Gestisci cartelle FTP del laboratorio</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Host del servizio di laboratorio</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Host SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Utente SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Password SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Casella ordini</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Host aggiornamenti</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Casella feedback</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Host SMTP feedback</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Password SMTP feedback</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Solo certificati di sistema</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Autorità di certificazione del laboratorio</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Certificati (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Impossibile leggere un certificato da questo file; non verrà considerato attendibile.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n certificato considerato attendibile oltre a quelli di sistema.</numerusform>
            <numerusform>%n certificati considerati attendibili oltre a quelli di sistema.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Osso </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Arcate mascellari</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Arcate mandibolari</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Seleziona l&apos;icona da associare al tag</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zona di sicurezza è impostata sotto il valore sicuro (%1 mm). Se ne sconsiglia l&apos;uso. Continuare comunque?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Riavviare l&apos;applicazione per applicare le impostazioni</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Valori dei denti</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Forme d&apos;arcata</translation>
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
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>File immagine (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostra bracket</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Mostra arcate</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Calcola inizio e fine delle arcate</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Forma d&apos;arcata</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Inizio ritaglio</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Fine ritaglio</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Scala X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Scala Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Rotazione X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Rotazione Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Rotazione Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Posizione Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Offset del punto centrale</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Mostra Bolton</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Lunghezza d&apos;arcata</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Larghezze dei denti</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Larghezza 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Larghezza 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NON DEFINITO)</translation>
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
        <translation>Le arcate iniziano e finiscono già nei punti di contatto più esterni dei denti (oppure nessun dente ha entrambi i punti di contatto): non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animazione dell&apos;articolatore virtuale</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusione</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotazione attorno ai condili</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotazione attorno al condilo destro</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotazione attorno al condilo sinistro</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Esame con articolatore</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calcola occlusione</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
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
        <translation>gradi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Modifica attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Selezione attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Incassato</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Scegli tipo</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Scegli forma</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Scegli dimensione</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Buccale</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Linguale</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Consenti movimento libero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Misure dei bracket</translation>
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
        <translation>Posizione del bracket</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Passo di spostamento:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Passo di rotazione:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Set di bracket</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Seleziona set di bracket</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Rimuovi bracket</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Copia posizioni da...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Ruota modello automaticamente</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Libreria:</translation>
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
        <translation>Usa bracket</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Distanza dal bordo:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angolazione:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Distanza dal precedente:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Rifinitura attiva</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Posizione della sezione:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Distanza dal bordo:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Fuori</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Misure dei bracket</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Accetta e archi</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Accetta tutto</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Accetta bracket superiori</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Accetta bracket inferiori</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Bracket sugli archi</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Posiziona sull&apos;arco, controlla collisioni</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Posiziona sull&apos;arco, ripristina posizioni</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Elenco dei bracket usati</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Elenco del catalogo</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Invia il modello al server!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Genera XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annulla accettazione</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Rifinitura disattiva</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Annulla accettazione bracket superiori</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Annulla accettazione bracket inferiori</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (destra)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (sinistra)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Le librerie dei bracket non sono installate. Per questo motivo IPA non funzionerà.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>I denti non hanno misure. Per questo motivo IPA non funzionerà.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Seleziona set di bracket per:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Sostituisci bracket su:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Posizione del bracket: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Salva XML dei bracket come</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Impossibile posizionare i bracket sull&apos;arco inferiore perché l&apos;arco non ha l&apos;autorizzazione</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Impossibile posizionare i bracket sull&apos;arco superiore perché l&apos;arco non ha l&apos;autorizzazione</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Impossibile posizionare i bracket sugli archi perché gli archi non hanno l&apos;autorizzazione</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Impossibile posizionare i bracket sull&apos;arco</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Controllo delle collisioni tra i denti</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Copia posizioni</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copia da:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket usato in questo caso:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> gradi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Risultati cefalometrici</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Risultati su file</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Ripristina tutti i punti</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Mostra nomi dei punti</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Mostra immagine di aiuto</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Disegna tessuti molli</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Cancella tessuti molli</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Linea di aiuto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Dimensione dei punti</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Dimensione delle etichette</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Ripristina regolazioni</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Linee di aiuto</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Sposta lungo la linea di aiuto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Tracciato</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Da confrontare</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Tessuti molli</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Confronta valori</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Report chirurgico</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Scegliere il primo punto di calibrazione</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Scegliere il secondo punto di calibrazione</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Cambia nome della linea</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Creazione della cefalometria</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Modifica cefalometria</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Impossibile eseguire la cefalometria senza un&apos;immagine cefalometrica impostata.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Calibrare l&apos;immagine? Senza calibrazione i risultati lineari dell&apos;analisi non saranno disponibili</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Sovrascrivere la cefalometria esistente eseguita su questa immagine?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Errore di file</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Impossibile caricare il file di cefalometria</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Impossibile caricare la cefalometria: file XML non valido</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Aggiungere un&apos;immagine dei risultati?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Inserire il nome dell&apos;immagine:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>L&apos;immagine cefalometrica non è definita</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Impossibile terminare. Non tutti i punti sono stati indicati</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Questo set di modelli non ha immagini. La radiografia cefalometrica è nel set di modelli %1: sceglierlo per tracciarla.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Questo set di modelli non ha immagini. Le immagini sono nel set di modelli %1: sceglierlo, oppure aggiungere la radiografia a questo set nel pannello Immagini.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Questo set di modelli non ha immagini. Aggiungere prima la radiografia nel pannello Immagini.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Scegliere il primo punto</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Scegliere il secondo punto</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Scegliere il tipo di funzione</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distanza punto-punto</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distanza punto-linea</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distanza linea-linea</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Angolo con 3 punti</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Angolo con 2 linee</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distanza punto-punto sul piano</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporzione</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Distanza con segno punto-punto sul piano con punto di riferimento</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Angolo con segno con 3 punti</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Distanza con segno punto-linea</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Differenza di lunghezza dei segmenti</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Somma di funzioni</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nome del punto</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Proietta punto sulla linea</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Linea di intersezione</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Ruota punto</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Nascondi questo punto</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Aggiungi punto</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Salva punto</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Rimuovi punto selezionato</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nome della linea:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Simbolo:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendicolare al primo punto</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Non terminare la linea sul primo punto</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendicolare al secondo punto</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Non terminare la linea sul secondo punto</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallela a X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallela a Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Nascondi questa linea</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Aggiungi linea</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Salva linea</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Rimuovi linea selezionata</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nome della funzione</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Scegli primo argomento</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Scegli secondo argomento</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Scegli terzo argomento</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Scegli quarto argomento</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Valore standard</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Direzione dell&apos;angolo retto</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Aggiungi funzione</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Salva funzione</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Rimuovi funzione selezionata</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Mostra tutti i punti</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Aggiungi immagine di aiuto</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Elenco dei punti:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Punto precedente</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto successivo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Modifica nome dell&apos;analisi</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Modifica punti</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Modifica linee</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Modifica funzioni</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Modifica immagini di aiuto</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Predefinito destro</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Predefinito sinistro</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Predefinito RUS</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>File immagine (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Salva XML della cefalometria come</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Scegli punto</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Scegli linea</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Scegli funzione</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Il tipo di funzione non è stato scelto</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Errore di salvataggio della funzione</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Gli argomenti della funzione non possono essere uguali</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Gli argomenti della funzione non sono stati scelti</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Errore di aggiunta della funzione</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Il nome della funzione è vuoto</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Il simbolo della funzione è vuoto</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Il nome della funzione esiste già</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Il simbolo della funzione esiste già</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>La deviazione della funzione non è definita correttamente. Deve essere un numero diverso da 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Salva funzione come nuova</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Scegliere il punto da proiettare</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Scegliere la linea da proiettare</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Scegliere il punto da ruotare</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Scegliere il punto centrale</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Scegliere il centro di rotazione</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Scegliere il punto da ruotare</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Scegliere la linea da proiettare</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Scegliere il punto da proiettare</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Scegliere il primo punto per il punto medio</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Scegliere il secondo punto per il punto medio</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Scegliere la prima linea di intersezione</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Scegliere la seconda linea di intersezione</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Le linee non possono essere uguali</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Errore di aggiunta del punto</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Il nome del punto è vuoto</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Il simbolo del punto è vuoto</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Il nome del punto esiste già</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Il simbolo del punto esiste già</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Salva punto come nuovo</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Errore di rimozione del punto</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Il punto è usato in una funzione!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Errore di aggiunta della linea</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Selezionare i punti della linea</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>I punti selezionati della linea devono essere diversi</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Il nome della linea è vuoto</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Il simbolo della linea è vuoto</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Il simbolo della linea esiste già</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Esiste già una linea con questi punti: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Salva linea come nuova</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Il nome della linea esiste già</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Scegli i modelli da sovrapporre</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Primo modello</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Secondo modello</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Account cliente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Suffisso del codice</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Nome visualizzato</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Nascondi gengiva</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcate</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Bracket sugli archi</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Solo il dente selezionato</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Solo contorni</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aggiorna occlusione</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Secondo punto di rotazione</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Limitazione del movimento</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Carica attachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Carica attachment negativo</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment dal catalogo</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Nascondi attachment</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Nascondi attachment negativi</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Nascondi altri attachment</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Collisioni</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetrazione</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Avviare la segmentazione: il modello viene analizzato e si sceglie la modalità.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Arcata inferiore: indicare almeno quattro punti attorno a ogni dente inferiore, quindi premere Avanti.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Arcata superiore: controllare i contorni; creare o indicare di nuovo quelli mancanti.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Arcata inferiore: controllare i contorni; creare o indicare di nuovo quelli mancanti.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Arcata superiore: impostare il cono di ogni dente.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Arcata inferiore: impostare il cono di ogni dente.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>I denti sono tagliati. Premere Avanti per preparare il set-up.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Arcata superiore: selezionare un dente e indicare almeno quattro punti attorno ad esso, poi il dente successivo. Al termine premere Avanti.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Annulla segmentazione</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Selezionare un dente in alto, quindi fare clic con il tasto destro su almeno quattro punti della gengiva attorno ad esso. Un punto può essere trascinato con il tasto sinistro del mouse.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Aggiungi punto</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Rimuovi punto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Rimuovi contorno</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Punti del contorno che seguono un punto trascinato su ciascun lato</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Crea contorno</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Accetta contorni</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Trova contorni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Dimensione del cono</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Rotazione del cono</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Per cambiare l&apos;asse del dente selezionare un dente nella scheda dei contorni.
Quindi aggiungere i coni.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Per iniziare a definire i contorni selezionare un dente nella scheda dei contorni.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Per cambiare l&apos;asse del dente selezionare un dente nella scheda dei contorni.
Quindi tagliare i denti.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Crea allineatori</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Passi degli allineatori dalla posizione iniziale a quella finale</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Crea lungo le posizioni</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Passi degli allineatori attraverso ogni posizione tra quella iniziale e quella finale</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Passi necessari</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Movimento massimo tra due passi necessari</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> gradi</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Rotazione massima tra due passi necessari</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Calcola passi</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Passo necessario precedente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Passo necessario successivo</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importazione attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleziona il dente di appartenenza</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Apri file del modello</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>File del modello (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nessun oggetto trovato</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Impossibile posizionare i bracket sull&apos;arco</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Impossibile posizionare i bracket sull&apos;arco inferiore perché l&apos;arco non ha l&apos;autorizzazione</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Impossibile posizionare i bracket sull&apos;arco superiore perché l&apos;arco non ha l&apos;autorizzazione</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Impossibile posizionare i bracket sugli archi perché gli archi non hanno l&apos;autorizzazione</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentazione dei denti non riuscita!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Nessun contorno</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Definire almeno un contorno</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Controllare i contorni su: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcolo delle distanze del set-up</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Indicare più punti.
Creazione del contorno non riuscita! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Tutti i contorni sono accettati!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tutti i contorni sono pronti!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Creare almeno 1 contorno</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Dopo aver accettato i contorni esistenti non sarà possibile definirne altri!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Non è possibile trovare i contorni per questo modello.
Provare la modalità manuale.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Ricerca dei contorni completata!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentazione dei denti completata!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Selezionato: NESSUNO</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Passo del dente selezionato</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Aggiungi posizione</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Una nuova posizione dai denti così come sono ora</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up dall&apos;arcata</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up dai bracket</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up dall&apos;arcata 3D</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Distanze tra i denti</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Arcate</translation>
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
        <translation>Rotazione [gradi]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Passi degli allineatori</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Movimento max. [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Rotazione max. [gradi]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Solo arcata superiore</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Solo arcata inferiore</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Mostra curve</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Curve in ambito globale</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Simula tessuti molli</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Posizione del dente dal set-up</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Posizione del dente dal modello</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Selezionato: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Immagine sopra il set-up</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maschera...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Più vicino</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Più lontano</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Inclina con la vista</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Clic destro per posizionare un punto. Clic sinistro su un punto e trascinare per spostarlo.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Ingrandire e ridurre con la rotella del mouse</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Ripristina punti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copia layout</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Cambia nome del layout</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Solo arcata superiore: %1 passi</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Solo arcata inferiore: %1 passi</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Entrambe: %1 passi</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Posizione iniziale superiore</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Posizione iniziale inferiore</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Posizione aligner superiore - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Posizione aligner inferiore - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Nessun dente si sposta tra la posizione iniziale e quella finale: non ci sono passi degli allineatori da creare. Scegliere prima la posizione finale del set-up.</translation>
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
        <translation>Dietro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Imposta nota</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Imposta nota più recente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Imposta nota più vecchia</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Imposta modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Aggiungi punto panoramico</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Crea vista panoramica</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Rimuovi punto</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Aggiungi punto prima</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Aggiungi punto dopo</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Rimuovi tutti i punti</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Rimuovi punto del nervo</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Aggiungi punto del nervo prima</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Aggiungi punto del nervo dopo</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 viste</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 viste</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Adatta vista</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Nessun volume caricato</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnosi effettuata da:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Se il paziente ha terminato la crescita</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSI - Correggere la posizione degli incisivi e attendere la pubertà</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problemi di morso</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Antero-posteriore</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Trasversale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Tipo di difetto</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Altro</translation>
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
        <translation>scheletrico</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentale</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Morso crociato</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Morso a forbice</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asimmetria</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asimmetria scheletrica</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asimmetria dentale</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Morso profondo</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Morso aperto</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Morso crociato anteriore/posteriore</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Morso aperto anteriore</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Denti decidui presenti</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Eruzione ectopica</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Denti soprannumerari</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Eruzione dentale ritardata</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Anchilosi dei molari decidui</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Trasposizione</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Disturbo primario dell&apos;eruzione</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Dislocazione dentale traumatica</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Agenesia di denti permanenti</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Affollamento</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Solo bracket</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aggiuntivo</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>difetto scheletrico</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>difetto dentale</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Difetto</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Malattia concomitante</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Trattamento ortodontico</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Trattare</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Dispositivi aggiuntivi</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Non trattare</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Trattamento orto/perio/protesi/impianti</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Trattamento chirurgico necessario</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Trattamento ortodontico (camouflage)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Crescita terminata</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Malattie concomitanti</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Dispositivi aggiuntivi</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Efficacia del trattamento</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Trattamento ortopedico</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problema di crescita</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Pretrattamento</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Osservazione, poi trattamento</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Mascella stretta</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Nessun effetto ortopedico</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Età del paziente</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Età &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Età 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Età &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Classe 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Durante la pubertà</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Pubertà passata</translation>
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
        <translation>Correzione del morso crociato anteriore</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mascella o mandibola</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Età &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Età &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Difetto in famiglia?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Difetto in famiglia</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Nessun difetto in famiglia</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Viso corto / viso lungo</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Trattare </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertà</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paziente</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>adulto</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>bambino</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Crescita del paziente terminata</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Malattie concomitanti (ad es. parodontopatie, disturbi dell&apos;ATM, molti denti mancanti, altro) che richiedono un trattamento specialistico</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>La crescita influisce sugli effetti del trattamento</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Chirurgia necessaria</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Trattamento ortodontico con dispositivi aggiuntivi (camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Trattamento ortopedico / funzionale necessario</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>La crescita rende difficile il trattamento</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Si raccomanda un trattamento iniziale / limitato</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Osservazione, poi trattamento ortodontico</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Osservazione, poi trattamento ortodontico (eventualmente camouflage)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Difetti di classe 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Difetti di classe 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Morso profondo/viso corto, morso aperto/viso lungo</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Effetto ortopedico necessario</translation>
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
        <translation>Il difetto riguarda:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Mandibola</translation>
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
        <translation>Qualcuno in famiglia ha avuto un difetto simile?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Paziente in pubertà</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Pubertà avvenuta</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camouflage possibile?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Paziente prima o all&apos;inizio della pubertà?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Maschera facciale</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Placche di Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Eseguito</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Età: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Placca</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Età: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Impianti palatali</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Età: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>L&apos;età non è determinante</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSI</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TRATTARE</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NON trattare</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NON trattare (dispositivo)</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Per ora NON trattare</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSI - attendere la pubertà</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSI - chirurgia</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSI - trattamento di camouflage</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSI - trattamento per correggere il morso crociato anteriore</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Esame clinico</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Linguaggio</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporzioni del viso</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Sorriso gengivale</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Durante il sorriso</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Corridoi neri</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Ampiezza di movimento della mandibola</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporzioni dei denti</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Struttura gengivale</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Igiene orale</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Igiene professionale</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Trattamento medico necessario</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Infiammazioni</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Altre note</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Radiografie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Infiammazione</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografia</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Teleradiografia</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Radiografie dentali</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Articolazioni temporo-mandibolari</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>A bocca chiusa</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>A bocca aperta</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomografia volumetrica</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Non corretto</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Linguaggio corretto</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Linguaggio non corretto</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Durante il sorriso il labbro copre eccessivamente gli incisivi superiori?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Nella norma</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitato</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gengiva corretta</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gengiva non corretta</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - scarsa</translation>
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
        <translation>5 - buona</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. È necessaria l&apos;igiene professionale?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gengivite</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontite</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Altre note?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Dima di foratura</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informazioni sul paziente</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Ho creato la curva panoramica</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Impianti mascellari</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Dima di foratura</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Scegli regione</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Altezza aggiuntiva</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Con boccole</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Base piena</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserti</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Diametro dell&apos;inserto</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Altezza dell&apos;inserto fino all&apos;arresto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Impianti</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Boccole</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Abbiamo notato che:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>I nervi non sono stati creati</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>I nervi sono nascosti</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Gli impianti sono nascosti</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Creare comunque la dima di foratura?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Crea dima di foratura</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Controllo delle zone di sicurezza</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Controllare la distanza tra</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Errore durante la creazione della dima di foratura</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Si è verificato un problema durante la creazione di alcune parti della dima di foratura</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnesi - SOLA LETTURA</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Data dell&apos;anamnesi:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Gestione FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Strumenti FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Aggiorna cartella principale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Blocca file del modello</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Blocca e scarica file del modello</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Sblocca il file del modello selezionato</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Elimina questo file</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Creazione cartella</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nome della cartella: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Salva file come</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Download del modello</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Apri modello</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Aprire il modello scaricato?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOCCATO per il cliente</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Inviato al cliente per verifica</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Inviato dal cliente</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accettato dal cliente</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predefinito:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Intervallo completo</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Osso</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tessuti molli</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Vie aeree</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Regolazioni</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Crea oggetto 3D</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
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
        <translation>Massima</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Crea maschera</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Crea maschera vuota</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Aggiungi punti alla maschera</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Rimuovi punti dalla maschera</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Dimensione pennello:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Rimuovi maschera</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Nessuna maschera</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Intervallo del volume </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Creazione oggetto 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Memoria insufficiente. Usare impostazioni di qualità inferiori.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Errore nella creazione dell&apos;oggetto 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Memoria insufficiente. Cancellare la cronologia degli annullamenti e riprovare?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Cambia nome della maschera</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Strumento occlusione migliore</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Trova l&apos;occlusione migliore per l&apos;oggetto</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Traslazione asse X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Traslazione asse Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Traslazione asse Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotazione asse X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotazione asse Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotazione asse Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Usa la traslazione nei calcoli</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Ampiezza del passo (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Usa la rotazione nei calcoli</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Ampiezza del passo (gradi)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Passi di calcolo necessari: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Dietro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Imposta nota</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Imposta nota più recente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Imposta nota più vecchia</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Imposta distanza minima tra i denti</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Imposta stripping mesiale del dente</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Imposta stripping distale del dente</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Imposta distanza minima del dente</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Imposta stripping distale del dente (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Imposta stripping mesiale del dente (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Imposta modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Piani della griglia</translation>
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
        <translation>Posizione (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Rotazione (gradi)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Tutori</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Numero del documento</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Aggiungi nuovo tutore</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Uscire davvero senza salvare?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Carta d&apos;identità</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Patente di guida</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Cognome: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Tipo di documento: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Quale tipo?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Numero del documento: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Numero di telefono: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Compila il modulo</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Compilare i campi obbligatori</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Errore e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;indirizzo e-mail non è corretto. Controllarlo e inserirlo di nuovo</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Campo lasciato vuoto</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Aggiungere il tutore senza e-mail?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Apri file DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Carica file del modello</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Rimuovi basi</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Rimuovi oggetti nascosti</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusione</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Dividi oggetto</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Aprire la serie CBCT e impostare la finestra dell&apos;immagine.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Impostare la finestra del volume in modo che l&apos;osso sia visibile.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Osso</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Caricare i modelli delle arcate e orientarli.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modelli</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Mostrare un&apos;arcata e rimuovere gli oggetti non necessari.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Oggetti</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Tracciare una linea attorno al modello e tagliarne via la base.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Basi</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Controllare i modelli nelle quattro viste.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Viste</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Controllare l&apos;occlusione dei modelli.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Occlusione</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Sovrapporre i modelli al volume CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Sovrapposizione</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Dividere gli oggetti nelle loro parti.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Divisione</translation>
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
        <translation>Come aggiungere un nuovo modello?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Aggiungi solo il modello 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Uniscilo a un altro modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diametro dell&apos;impianto</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Lunghezza dell&apos;impianto</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Angolo dell&apos;abutment</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Rotazione dell&apos;abutment</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Altezza gengivale</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Lunghezza della corona</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Abutment guida</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Allinea abutment</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Due cilindri</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Boccola guida con due cilindri</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Distanza tra i cilindri</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Diametro interno della boccola</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Lunghezza della boccola</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Rotazione della boccola</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Altezza della boccola sopra l&apos;impianto</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Esporta parti della guida</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Rimuovere davvero l&apos;impianto selezionato?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Controllo delle zone di sicurezza</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Controllare la distanza tra</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>La cartella di caricamento %1 non esiste o non è scrivibile.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Oggetti esportati: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Oggetti esportati. Non spegnere il computer prima che compaia il messaggio successivo.
Controllare la casella di posta entro la prossima ora</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Segui l&apos;impianto selezionato</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Offset lungo l&apos;impianto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Editor degli impianti</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Mostra tutti i livelli</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Livello dell&apos;impianto</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Numero di segmenti</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Offset del livello</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Inserire il nome del produttore.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Inserire il nome della linea.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Inserire il nome dell&apos;impianto.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>L&apos;impianto &quot;%1 - %2 - %3&quot; è già presente nella libreria degli impianti!
Cambiare il nome dell&apos;impianto.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>L&apos;impianto deve avere almeno un segmento.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[gradi]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Disegno dell&apos;impianto</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Altezza totale</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Libreria degli impianti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Aggiungi wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Usa impianto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Rimuovere davvero l&apos;impianto selezionato?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importati %1 impianti. Ignorati %2 impianti. Sovrascritti %3 impianti.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Libreria degli impianti (*.il);;Libreria degli impianti (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importazione completata correttamente</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Importazione impianti</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Non è stato importato alcun impianto.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Errore durante l&apos;importazione della libreria</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Trovati %1 impianti pronti per l&apos;importazione</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Esporta libreria degli impianti</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Esportare solo gli impianti selezionati [Sì] o tutti gli impianti [No]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Libreria degli impianti (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Errore durante l&apos;esportazione della libreria</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Blocca impianti</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Proteggi con password gli impianti del modello dagli spostamenti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Impianti</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserti</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Boccole</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Zone di sicurezza</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Blocca / sblocca movimento</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Imposta come mascellare</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Imposta come mandibolare</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Imposta come impianto guida</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Allinea all&apos;impianto guida</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Imposta come abutment guida</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Allinea l&apos;abutment all&apos;abutment guida</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Blocco impianti</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Gli impianti sono già bloccati!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Gli scan body trovati verranno aggiunti alla libreria degli scan body e i loro file rimossi dalla cartella dei dati. Continuare?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Libreria degli impianti</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Impianto più stretto</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Impianto più largo</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Impianto più corto</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Impianto più lungo</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Restringi</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Allarga</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Accorcia</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Allunga</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importa scan body</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifica impianto</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Esporta inserti e boccole</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Sostituisci impianto</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importa impianto nella libreria</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Aggiungi scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Rimuovi scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Mostra abutment</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Altezza gengivale</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Lunghezza della corona</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Mostra scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generazione dell&apos;impianto non riuscita!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Esiste già un impianto con questo nome. Sovrascrivere?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>File STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Salva inserto come</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>inserto.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Salva boccola come</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>boccola.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importazione scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Trovati %1 scan body pronti per l&apos;importazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Errore durante l&apos;importazione degli scan body</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importazione completata correttamente</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importati %1 scan body.
Ignorati %2 scan body.
Sovrascritti %3 scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Opzioni di importazione della libreria degli impianti</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sovrascrivi libreria (elimina la libreria corrente e importa quella nuova)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Aggiungi alla libreria (sovrascrivi gli impianti esistenti)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Aggiungi alla libreria (ignora gli impianti esistenti)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Opzioni di importazione della libreria degli scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sovrascrivi libreria (elimina la libreria corrente e importa quella nuova)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Aggiungi alla libreria (sovrascrivi gli scan body esistenti)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Aggiungi alla libreria (ignora gli scan body esistenti)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Questionari</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Avvia anamnesi</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Nuovo questionario</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Questionari compilati</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Colloqui medici</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Nuovo colloquio medico</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Piani di trattamento</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Nuovo piano di trattamento</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Nuova diagnosi</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nuovo colloquio</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nome del colloquio:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Aggiungi domanda</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Salva domanda</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Modello di risposta</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Rimuovi domanda</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Sposta domanda su</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Sposta domanda giù</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Salva domanda come nuova</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Errore di aggiunta della domanda</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>La domanda è vuota</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Errore di salvataggio della domanda</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Errore di creazione</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Il nome è vuoto</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Bloccato con password</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Blocco della sessione corrente</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Movimenti degli impianti</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Movimenti degli oggetti</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Raggruppamento degli oggetti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Informazioni sul blocco dello studio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Misura con macroprogramma</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nome della macromisura</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Macromisura</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo di misura</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolare</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Misura dell&apos;overjet</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Misura dell&apos;overbite</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sezione sul piano corrente</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Sezione inversa</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Misura segmentale</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Misura dell&apos;area del segmento</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Misura punto-piano</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolare</translation>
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
        <translation>Misura del punto di riferimento</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Linea guida</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Rimuovi misura</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Continua selezione</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Termina selezione</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Mostra sezione</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Rimuovi misure visibili</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Proietta misura selezionata</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Proietta tutte le misure</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Non proiettare alcuna misura</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Rimuovi piano</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Rimuovi piani visibili</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Allinea vista al piano</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Rimuovi linea guida</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Rimuovi linee guida visibili</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Aggiungi macro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importa macro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Esporta macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Rimuovi macro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Aggiungi misura</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Cambia nome e tipo</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Aggiorna posizione</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Cancella punti</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Piani, sezioni e misure</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Macroprogrammi</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostra bracket</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Piani coordinati</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Linee guida</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Macromisure</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Aggiungi nuova macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nome della macro:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Macroprogramma</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Questa operazione eliminerà tutte le note e le foto. Continuare?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Checksum non trovato</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Dettagli del checksum</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Contatore delle modifiche</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Firma digitale</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informazioni sul modello</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Il modello è originale</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Il modello è stato modificato</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Set Motion</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Seleziona set Motion</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Set Motion %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Ruota modello automaticamente</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Libreria:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Usa dispositivo</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Distanza dal bordo:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angolazione:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Distanza del bracket dal bordo:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annulla accettazione</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Le librerie Motion non sono installate. Per questo motivo Motion non funzionerà.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>I denti non hanno misure. Per questo motivo Motion non funzionerà.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Seleziona set Motion per:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Sostituisci Motion su:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Posizione Motion: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> gradi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informazioni sulla nota</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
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
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Aggiungi area della nota</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Cancella area della nota</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Rimuovi nota</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Stampa nota selezionata</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Stampa tutte le note</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Salva nota selezionata</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Salva tutte le note</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Aggiungi allegato</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Rimuovi allegato</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Mostra solo le note del modello attivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Note dell&apos;utente</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Note della consulenza</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Seleziona la cartella delle note</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Contenuto della nota</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Nota del medico</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Note dalla cartella del modello</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Impossibile stampare le note</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Salva note come TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>File TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Impossibile aprire in scrittura il file selezionato</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Allegato PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Rimuovere questo allegato? L&apos;operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Scegli la cartella delle note</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tutte le note</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Nota selezionata</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Usa trasformazioni attorno al punto di rotazione</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Crea gruppo dagli oggetti visibili</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Intraorale</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Trova occlusione migliore</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Blocco dei movimenti degli oggetti</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>I movimenti degli oggetti sono già bloccati!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Blocco del raggruppamento degli oggetti</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Il raggruppamento degli oggetti è già bloccato!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Esportazione del file STL da caricare...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Oggetto esportato. Non spegnere il computer prima che compaia il messaggio successivo.
Controllare la casella di posta entro la prossima ora</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Conferma caricamento</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Confermare il caricamento di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Cambia nome dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Cambia nome del gruppo</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nome dell&apos;oggetto:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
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
        <translation>Volume:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Numero di facce:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Esporta oggetto</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>File STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Esportazione del file STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Errore di taglio</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Errore durante il taglio della geometria</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Errore di aggiunta</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Errore durante l&apos;aggiunta della geometria</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nervo</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Cambia diametro del nervo</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diametro:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Rimuovi oggetti piccoli</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Soglia delle facce:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Assegna oggetto come dente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Scegli denti fantasma</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Sposta oggetti nelle viste</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Rimuovi oggetto</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Cambia colore dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Rimuovi tutti gli oggetti nascosti</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplica oggetto</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Specchia oggetto</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Mostra solo la mascella con i denti</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Mostra solo la mandibola con i denti</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Nascondi tutto</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Crea gruppo da tutti gli oggetti visibili</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Rimuovi gruppo (separa gli oggetti)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Cambia colore del gruppo</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplica gruppo</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Specchia gruppo</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Carica oggetto</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Carica oggetto con scan body</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Pratica fori per gli inserti</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Aggiungi inserti all&apos;oggetto</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Aggiungi abutment all&apos;oggetto</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Pratica fori per gli impianti</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Crea nervo</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Imposta punti del nervo</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Reimposta la finestra &quot;Assegna dente&quot;</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Blocco dei movimenti degli oggetti</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Blocco del raggruppamento degli oggetti</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Sposta oggetto fino al primo contatto</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Aggiungi dente fantasma</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Stacca attachment</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Imposta la posizione corrente come iniziale</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Ottimizzazione</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Reimposta trasformazione</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Applica trasformazione</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Applica trasformazione a tutti</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Dividi oggetto</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Annulla divisione</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Imposta punti</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Inverti direzione</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Ottimizzazione</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Soglia delle facce:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Angolo min.:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Lato min. del triangolo:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Piano di Francoforte</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Piano di Francoforte:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Due punti Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Due punti Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Indicare in questo ordine:
1. Orbitale
2. Porion destro
3. Porion sinistro
4. Un punto sulla linea mediana</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Indicare in questo ordine:
1. Orbitale destro
2. Porion
3. Orbitale sinistro
4. Un punto sulla linea mediana</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Indica i punti di orientamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Posizione naturale della testa dalla vista corrente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Antero-posteriore</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 - Buona intercuspidazione, Classe I, II o III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Meno di mezza unità dall&apos;intercuspidazione completa</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - Mezza unità (cuspide a cuspide)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Nessun morso aperto laterale</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - Morso aperto laterale su almeno due denti superiore a 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Trasversale</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Nessun morso crociato</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Tendenza al morso crociato</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Un solo dente in morso crociato</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Più di un dente in morso crociato</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Più di un dente in morso a forbice</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Linea mediana</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Coincidente e fino a un quarto della larghezza di un incisivo inferiore</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - Da un quarto a metà della larghezza di un incisivo inferiore</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Più di metà della larghezza di un incisivo inferiore</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Nessun overbite e nessun morso aperto</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Overbite misurato</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nuova misura</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Classe di overbite</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Copertura fino a un terzo dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - Copertura da un terzo a due terzi</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - Copertura da due terzi a tutto il dente</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Copertura pari o superiore a tutto il dente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Overjet misurato</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Nuova misura</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Morso crociato anteriore</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Nessun morso crociato</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - Uno o più denti testa a testa</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Un solo dente in morso crociato</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - Due denti in morso crociato</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Più di due denti in morso crociato</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Punto di contatto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Rimuovi punto</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Aggiungi punto prima</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Aggiungi punto dopo</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 sezioni</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 sezioni</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 sezioni</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 sezioni</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Posizionamento degli impianti nella mascella</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Posizionamento degli impianti nella mandibola</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Sezioni trasversali del volume lungo la curva panoramica</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Immagine panoramica del volume</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Centra verticalmente</translation>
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
        <translation>Password</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>La password è troppo corta (almeno 5 caratteri)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>La password non è corretta!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Nato</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Numero civico</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Trattamento</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Trattamento completato</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Inizio del trattamento</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Fine del trattamento</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Scegli foto dalle immagini del modello</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Scegli foto dal disco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Tutori…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nuovo paziente</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Compilare almeno i campi nome e cognome!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Aggiungere davvero questo paziente senza numero di telefono?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Uscire davvero senza salvare?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>File immagine (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Paziente: %1 %2, %3 anni</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informazioni sull&apos;immagine</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Aggiungi nome</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Consenti di aggiungere un nome predefinito al nome del file</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Profilo_sinistro</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Semiprofilo_sinistro</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Frontale</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Semiprofilo_destro</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profilo_destro</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografia</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusione</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraorale_destra</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraorale_sinistra</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Cattura immagine</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Esporta tutte le immagini</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibra immagine</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Cambia nome e descrizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Regolazioni</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Stampa immagine</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Genera immagine cefalometrica</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Imposta come teleradiografia</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Imposta come personale</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Ripristina piani dell&apos;immagine</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Mostra come finestra mobile</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>L&apos;immagine esiste già</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Cambiare il nome dell&apos;immagine</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Aggiungi immagine al modello</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Errore di caricamento del file</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>File immagine (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Errore di caricamento del file. Formato non riconosciuto.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Eliminare l&apos;immagine?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Applica alle nuove</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>File immagine (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Errore di salvataggio del file</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Immagine selezionata</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Impossibile avviare la stampante</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anteriore</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Piano 1</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Piano 2</translation>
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
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Proietta le misure sul piano</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Proietta le misure dei denti mascellari sul piano</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Proietta le misure dei denti mandibolari sul piano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Misure dell&apos;arcata</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Larghezza superiore 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Larghezza superiore 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Larghezza inferiore 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Larghezza inferiore 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Direzione dell&apos;altezza inferiore</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Direzione dell&apos;altezza superiore</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Punto apicale dell&apos;arcata inferiore</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Punto apicale dell&apos;arcata superiore</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Larghezza 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Larghezza 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Direzione dell&apos;altezza</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Punto apicale dell&apos;arcata</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Lunghezza dell&apos;arcata superiore</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Lunghezza dell&apos;arcata inferiore</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Altezza superiore</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Altezza inferiore</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Memorizzato</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Memorizza i valori correnti come riferimento</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Dente fantasma</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Compila la cartella clinica...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Sezione compilata</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Sezione vuota</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Sezione compilata in parte</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Sezione non applicabile</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>PDF della cartella clinica</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>PDF del protocollo antropometrico</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>PDF della cefalometria...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Cartella clinica</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Salva la cartella clinica</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Il file %1 esiste. Sostituirlo?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Impossibile scrivere il PDF della cartella clinica in %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Salva il protocollo antropometrico</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Protocollo antropometrico</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Impossibile scrivere il protocollo in %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Non è stata eseguita alcuna cefalometria</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Opzioni di importazione STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Seleziona le opzioni di importazione del file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centra geometria 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Inverti geometria 3D</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>La scala deve essere maggiore di 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Libreria degli scan body</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Usa scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importazione scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Trovati %1 scan body pronti per l&apos;importazione</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Errore durante l&apos;importazione della libreria</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importati %1 scan body.
Ignorati %2 scan body.
Sovrascritti %3 scan body.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importazione completata correttamente</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Non è stato importato alcuno scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Dietro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Imposta nota</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Imposta nota più recente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Imposta nota più vecchia</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Imposta modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Dimensione pennello:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Impostazioni del set-up semi-automatico</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Lunghezza attuale del contorno: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Larghezza attuale 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Larghezza attuale 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Altezza attuale: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Lunghezza attuale: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Seleziona libreria di bracket</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Selezionare il set di bracket per l&apos;arcata superiore</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Selezionare il set di bracket per l&apos;arcata inferiore</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Informazioni utente </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Informazioni feedback </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Oggetto:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Invia questo feedback anche alla mia e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Errore e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;indirizzo e-mail non è corretto. Controllarlo e inserirlo di nuovo</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Messaggio inviato!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Definisci scorciatoie</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Scorciatoia per l&apos;operazione selezionata:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Assegna nuova scorciatoia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>La nuova scorciatoia è già assegnata a:</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>informazioni</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Le nuove scorciatoie da tastiera funzioneranno dopo il riavvio del programma</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [nessuna data]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Mostra sezione sinistra del volume</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Mostra sezione frontale del volume</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Mostra sezione destra del volume</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Cancella punti</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Cancella l&apos;ultimo punto nella vista superiore</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Cancella l&apos;ultimo punto nella vista inferiore</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Sovrapponi ogni parte separatamente</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Trasformazione comune</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Indica i punti chirurgici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Taglia all&apos;esterno</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Taglia piano superiore</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Taglia piano inferiore</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Trasformazioni</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Errore durante il taglio dell&apos;oggetto 3D</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Verificare che le posizioni &quot;dietro&quot; e &quot;davanti&quot; del piano siano all&apos;esterno della struttura dell&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Guida chirurgica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Riferimento cliente</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Tipo di piano di chirurgia virtuale</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Oggetti dell&apos;arcata inferiore</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Oggetti prima del trattamento</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Oggetti dopo il trattamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Sposta scheda su</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Sposta scheda giù</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Cattura immagine</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Posizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>All&apos;interno del file del modello</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Nella cartella globale delle immagini</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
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
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Segmentazione dei denti in modalità batch</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Rimuovi file non selezionati</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>File aggiunti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Aggiunta dei file alla modalità batch</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Piano di trattamento</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Problema principale</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Questa persona necessita di un trattamento ortodontico preliminare?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnosi</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Piano di trattamento</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Altre informazioni</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Obiettivo del trattamento</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Descrizione principale del trattamento</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Bracket utilizzati</translation>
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
        <translation>Frequenza delle visite</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Raccomandazioni per il trattamento</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Raccomandazioni per la contenzione</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Dispositivi medici utilizzati</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Tempo del dispositivo</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Salva dispositivo</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Rimuovi dispositivo selezionato</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Aggiungi informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Inserire il nome del dispositivo</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Archi</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nome dell&apos;arco</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Tempo dell&apos;arco</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Aggiungi arco</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Salva arco</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Rimuovi arco selezionato</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Aggiungi informazioni sull&apos;arco</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Inserire il nome dell&apos;arco</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Trattamenti aggiuntivi</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nome del trattamento</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Durata del trattamento</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Aggiungi trattamento</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Salva trattamento</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Rimuovi trattamento selezionato</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Aggiungi informazioni sul trattamento</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Inserire il nome del trattamento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Sequenze definite</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Aggiungi sequenza per affollamento &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Aggiungi sequenza per affollamento &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Inserire un numero di settimane corretto</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo versione 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Supporto per macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Annulla/Ripeti in tutte le funzioni</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Supporto della segmentazione dei denti</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Modifiche all&apos;articolatore virtuale</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Temi diversi</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Nuova vista di confronto</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Modalità delle macromisure modificata</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Supporto della trasparenza corretto</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Supporto di più piani</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Nuova misura piano-piano</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Modifiche alle note dell&apos;utente</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Modifiche all&apos;acquisizione di immagini</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo versione 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Aggiunta e calibrazione di immagini sul modello</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Sovrapposizione dei punti condilari tramite radiografia</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo versione 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Posizionamento dei denti con bracket sugli archi</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Articolatore virtuale</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo versione 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Disattivando mandibola o mascella si disattivano anche tutti i sotto-oggetti collegati</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 tipi di griglia in tutte le dimensioni</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo versione 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analisi dell&apos;indice PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Occlusione 3D</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo versione 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nuove versioni linguistiche e loro gestione automatica</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Strumento linee guida</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo versione 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Misura della lunghezza d&apos;arcata</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Righello (visibilità configurabile)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo versione 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Trasparenza dei denti migliorata</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Zoom dell&apos;occlusogramma</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Visualizza immagine</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Imposta immagine come cefalometria</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Direzione del naso</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Lunghezza [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Regolazioni</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> gradi</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Movimento mandibolare</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotogramma</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Condili</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Ruota attorno al condilo destro</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Ruota attorno al condilo sinistro</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotazione attorno ai condili</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Rotazione del condilo destro</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Rotazione del condilo sinistro</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusione</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Angolo dell&apos;eminenza sinistra</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Angolo dell&apos;eminenza destra</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Indica i punti condilari</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Oggetti in movimento</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Radiografia</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Posizione Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Radiografia frontale</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Punti di repere</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Seleziona punto</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusione</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt frontale</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Masticazione destra</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Masticazione sinistra</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Masticazione</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Esame sconosciuto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Altezza mascellare:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Altezza mandibolare:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Avvia splint</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Crea splint</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Annulla splint</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Creazione dello splint...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Errore nella creazione dello splint</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Errore durante la creazione dello splint</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Il contorno dello splint è stato acquisito. Da esso non viene costruita alcuna mesh dello splint.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Fare clic sui punti del contorno dello splint sul modello (modalità &quot;Seleziona punto&quot;).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Dove aggiungere?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Dove aggiungere le risorse?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Modello principale</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modello attivo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Nome non valido &quot;%1&quot;: un nome deve essere una sola parte di percorso, senza &quot;/&quot;, &quot;\&quot;, &quot;..&quot; o caratteri di controllo.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Errore FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Il server FTP del laboratorio non è impostato.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Impossibile aprire in scrittura il file locale %1.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Impossibile scrivere il file locale %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>il file locale non può essere letto</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Il percorso del file locale o remoto è vuoto.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Il file locale non esiste.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Impossibile rimuovere il file esistente nella cartella temporanea.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Impossibile copiare il file nella cartella temporanea.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Il file %1 non è presente sul server.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Impossibile scrivere il file %1 nella cartella temporanea.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Il modello è in fase di esame. Contattare l&apos;ufficio di Kambrio per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Un ordine di allineatori è in sospeso. Contattare l&apos;ufficio di Kambrio per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Errore non riconosciuto. Contattare l&apos;ufficio di Kambrio per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Inserire il nome completo del paziente</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Impossibile rimuovere il file nella cartella temporanea.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>C&apos;è un ordine in sospeso. Avviare un nuovo processo per questo modello?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Ordine già effettuato. Contattare l&apos;ufficio di Kambrio per maggiori informazioni</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Queste cartelle sul server del laboratorio hanno nomi non utilizzabili e sono state ignorate: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Il download di %1 è incompleto: %2; il file locale non è stato modificato.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Il download di %1 è incompleto o danneggiato: %2; il file locale non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Nessuna geometria inviata al thread</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Impossibile scrivere il file PDF</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Generazione del diagramma in corso</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nessuna geometria caricata</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Nessuna matrice con nome</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Nessun dente</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> superiore - unito</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> inferiore - unito</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> superiore - unito COMPLETATO</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> inferiore - unito COMPLETATO</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Unione di %1 non riuscita: l&apos;operazione booleana su %2 non ha prodotto una mesh chiusa. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Non ci sono passi del set-up da unire: creare prima il set-up.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>non ha facce</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>i suoi bordi aperti non formano alcun anello</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>un margine aperto di %1 bordi non è un contorno semplice visto di fronte</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>una toppa sul suo margine aperto attraverserebbe l&apos;arcata (%1 facce)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>le toppe lasciano %1 bordi aperti e %2 bordi condivisi da più di due facce</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>non è stata creata alcuna mesh</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria è insufficiente</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Unione di %1 non riuscita: non è stato possibile chiudere il margine aperto della scansione %2 per l&apos;unione (%3). Non è stato aggiunto nulla.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Non è stato possibile posizionare il bracket sulla faccia vestibolare del dente %1: il bracket non è stato incollato.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Un dente manca o non ha tutte le misure, quindi l&apos;algoritmo NON funzionerà</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Visualizza immagine</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generazione dell&apos;impianto non riuscita!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Posizionamento dell&apos;impianto</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Sul dente %1 è già presente un impianto. Sostituirlo davvero?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>il certificato del server non è attendibile</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>il certificato del server è per un altro nome host</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>il certificato del server è scaduto</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>il server ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>il server non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>il nome host del server non è stato trovato</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Server non disponibile</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Server non disponibile: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>il server non ha dato una risposta utilizzabile</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>il server del laboratorio non è impostato</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Invio del messaggio non riuscito</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Impossibile aprire il file

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>nessun server di posta impostato</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>il server di posta ha risposto: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Risposta inattesa dal server SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>l&apos;indirizzo del mittente o del destinatario non è utilizzabile</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Rotazione attorno all&apos;asse lungo:  %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Aggiungi immagine al modello</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Errore di caricamento del file. Formato non riconosciuto.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [nessuna data]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Dente attuale</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Un&apos;arcata</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Tutti i denti</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>L&apos;applicazione è già in esecuzione!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Non mostrare più.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Aperto di recente 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Aperto di recente 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Aperto di recente 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Aperto di recente 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zona di sicurezza è impostata sotto il valore sicuro (%1 mm). Se ne sconsiglia l&apos;uso. Continuare comunque?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generazione della cartella clinica...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Dente:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analisi del modello...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>riempimento dei fori...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creazione del set di bracket...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Creazione del set Motion...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Ottimizzazione...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Aggiunta dei coni...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Rimozione degli oggetti piccoli...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Esportazione del modello...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Colloquio medico</translation>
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
        <translation>Analisi del modello</translation>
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
        <translation>offset</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Analisi russa</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Simmetria</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Altezze dei denti</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up manuale</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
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
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidea</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violetto</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic destro per indicare un punto del contorno</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic destro su un punto del contorno per aggiungere un nuovo punto</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic destro su un punto del contorno per rimuoverlo</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusione dell&apos;articolatore virtuale: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno ai condili: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno al condilo destro: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno al condilo sinistro: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotazione %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Traslazione %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic destro sul modello per indicare un punto di sovrapposizione</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>%n punto indicato</numerusform>
            <numerusform>%n punti indicati</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic destro per indicare un punto per la chirurgia</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic destro per indicare il punto del condilo sinistro</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Clic destro per aggiungere un&apos;area della nota</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic destro per indicare il punto del condilo destro</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic destro per indicare un punto del sistema di coordinate globale</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic destro per scegliere l&apos;oggetto da dividere</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic destro per indicare un punto di misura</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic destro per indicare un punto di macromisura</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic destro per indicare un punto della linea guida</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic destro per indicare un punto del piano</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic destro per indicare un punto di simmetria</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Non è possibile indicare contemporaneamente più di un punto sullo stesso lato dell&apos;asse &apos;y&apos;</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic destro per indicare i punti della dima di foratura</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Collisione rilevata</translation>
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
        <translation>Denti superiori tagliati</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Denti inferiori tagliati</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentazione dei denti...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Creazione dei contorni...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Ricerca dei contorni...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Contorno già creato</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Indicare almeno 4 punti</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Creazione del contorno del dente...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Creazione della dima di foratura...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Dima di foratura</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Foratura dell&apos;oggetto...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Taglio degli oggetti...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punto-punto</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Area del segmento</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punto di riferimento</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punto-piano</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Piano-piano</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Linea guida</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachment modificato</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>La modifica dell&apos;attachment può influire su un trattamento con allineatori già esistente</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up modificato</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Il set-up è stato modificato. Applicando le modifiche verranno rimossi i dati degli allineatori esistenti. Continuare?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Non mostrare più questo avviso</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>È stato raggiunto il numero massimo di attachment per %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Scegli foto dalle immagini del modello</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINALE</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Studio di confronto</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Salva XML come</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generazione XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Prima mascella</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Prima mandibola</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Seconda mascella</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Seconda mandibola</translation>
    </message>
</context>
</TS>

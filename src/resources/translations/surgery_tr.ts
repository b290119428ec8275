<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Kaydetme hatası</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>PDF dosyası kaydedilirken hata oluştu</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Kısmi indeks</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Beklenen kısmi indeks</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Kısmi sapma</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Maksilla indeksi</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Maksilla beklenen indeks</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Maksilla sapması</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Mandibula indeksi</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Mandibula beklenen indeks</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Mandibula sapması</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Toplam indeks</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Beklenen toplam indeks</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Toplam sapma</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Ölçülen indeks</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Beklenen indeks</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Üst ölçülen</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Üst beklenen</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Üst sapma</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Alt ölçülen</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Alt beklenen</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Alt sapma</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERİOR</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Anterior oran</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Maksilla alanı PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Maksilla alanı I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Maksilla alanı CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Maksilla alanı toplam</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Maksilla diş genişliği PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Maksilla diş genişliği I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Maksilla diş genişliği CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Maksilla diş genişliği toplam</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Maksilla leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Maksilla leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Maksilla leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Maksilla leeway toplam</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Kompozit ekleme / aşındırma</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Mandibula alanı PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Mandibula alanı I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Mandibula alanı CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Mandibula alanı toplam</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Mandibula diş genişliği PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Mandibula diş genişliği I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Mandibula diş genişliği CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Mandibula diş genişliği toplam</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Mandibula leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Mandibula leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Mandibula leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Mandibula leeway toplam</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Maksilla S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Maksilla S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Maksilla S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Maksilla TOPLAM 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Maksilla S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Maksilla S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Maksilla S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Maksilla TOPLAM 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Maksilla uyumsuzluğu</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandibula S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandibula S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandibula S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandibula TOPLAM 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandibula S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandibula S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandibula S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandibula TOPLAM 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Mandibula uyumsuzluğu</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Üst kesici toplamı</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Maksilla ant. ölçülen</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Maksilla ant. beklenen</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Maksilla ant. sapma</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Maksilla post. ölçülen</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Maksilla post. beklenen</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Maksilla post. sapma</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandibula ant. ölçülen</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandibula ant. beklenen</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandibula ant. sapma</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandibula post. ölçülen</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandibula post. beklenen</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandibula post. sapma</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Alt kesici toplamı</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maksilla sağ ölçülen</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Maksilla sağ beklenen</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maksilla sağ sapma</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maksilla sol ölçülen</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Maksilla sol beklenen</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maksilla sol sapma</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibula sağ ölçülen</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandibula sağ beklenen</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibula sağ sapma</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibula sol ölçülen</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandibula sol beklenen</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibula sol sapma</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maksilla ölçülen</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maksilla beklenen</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibula ölçülen</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibula beklenen</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR İNDEKSİ</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Analiz PDF&apos;sini farklı kaydet</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Tarih: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Hasta: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Ayarlarda_belirleyin</translation>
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
        <translation>Koronal</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Aksiyel</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Sefalometri dosyası açılamıyor</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Hastanın adı</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Lütfen hastanın tam adını girin</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Bitirilemiyor. Tüm noktalar işaretlenmedi</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Sonucu kaydet</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Sonuç dosyası %1 yazılamadı.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Model dosyası</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Sonuç dosyasını aç</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Sonuç dosyası açılsın mı?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Sefalometri cerrahi raporu</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>derece</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Not seç</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>okunabilir bir DICOM dosyası değil</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>görüntü içermiyor</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>başka bir seriye ait</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>görüntü %1 x %2 piksel, serinin boyutu %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>çok kareli %1 dosyası tek başına yüklenir</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>kesit konumu %1 ile aynı</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>örnek numarası %1 ile aynı</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>Klasördeki 1 dosya hacme dahil edilmedi:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>Klasördeki %n dosya hacme dahil edilmedi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 dosya görüntü konumu içermiyor: kesitler örnek numaralarına göre sıralandı.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n dosya görüntü konumu içermiyor: kesitler örnek numaralarına göre sıralandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Tüm dosyalar aynı görüntü konumunu içeriyor: kesitler örnek numaralarına göre sıralandı.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Kesitler eşit aralıklı değil (aralarında %1 ile %2 mm var); hacimde %3 mm kullanılıyor.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>sunucunun sertifikası güvenilir değil</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>sunucunun sertifikası başka bir ana bilgisayar adı için</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>sunucunun sertifikasının süresi dolmuş</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>sunucu bağlantıyı reddetti</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>sunucu zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>sunucu şifreli bağlantı sunmuyor</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>sunucunun yanıtı bir FTP yanıtı değil</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Ağ kütüphanesi libcurl yüklenemedi: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>İnsert</translation>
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
        <translation>Arama için %1 hesaplama adımı gerekir, bu %2 sınırından fazla. Lütfen daha az adım veya daha az eksen seçin.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>En iyi oklüzyon aranıyor...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Dişler arası çakışmalar
kontrol ediliyor</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Set-up adımları hesaplanıyor...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Güvenlik bölgeleri kontrol ediliyor...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Seçili abutment hizalanamıyor: üst segment açısı çok geniş olur</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Diş: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>XML oluşturuluyor...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Oklüzyon hesaplanıyor...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Çakışmalar hesaplanıyor...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Nesne kaldırılıyor</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Ataşman</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Kesit her modelin kesim yüzeyini kapatamadı: bazı parçalar açık kaldı.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Dişler arası çakışmalar kontrol ediliyor</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Nesne bölünüyor...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Ara konum</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Set-up mesafeleri hesaplanıyor</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oryantasyon</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Sağ kondil</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Sol kondil</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>İnsizal nokta</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>%1 gerçekten kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturlar oluşturuluyor...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Diş segmentasyonu...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Koniler ekleniyor...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>%1 ve %2 noktaları arasındaki mesafe:
    birinci karşılaştırılan çalışmada %3 mm
    ikinci karşılaştırılan çalışmada %4 mm

Lütfen noktaların doğru seçilip seçilmediğini kontrol edin</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>%1 ve %2 noktaları arasındaki mesafe:
    Mivo modelinde %3 mm
    hacim verilerinde (DICOM dosyaları) %4 mm

Lütfen noktaların doğru seçilip seçilmediğini kontrol edin</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Şüpheli noktalar</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>%1 numaralı dişin çevresinde yalnızca %2 nokta seçildi; en az 4 nokta seçin</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>%1 numaralı dişin konturu boş; dişi yeniden seçin</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>%1 numaralı dişin konturu çevresinde seçilen noktalardan geçmiyor; noktaları kronun çevresindeki dişetine taşıyın</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>%1 numaralı dişin konturu çevresinde seçilen noktaları çevrelemiyor</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>%1 numaralı dişin konturu %2 numaralı dişi de çevreliyor; %1 numaralı dişin noktalarını iki dişin arasında seçin</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>%1 numaralı dişin konturu içinde kron yok; noktaları kronun tabanı çevresinde seçin</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>%1 numaralı dişin kesimi kronunun çevresinde kapanmıyor; konturunu kontrol edin</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>üst</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>%1 numaralı dişin konturu taramanın kenarı boyunca uzanıyor; konturu taramanın içindeki dişetinde seçin</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>çene, %1 numaralı dişin konturu boyunca kesilemedi; konturun kronun tabanı çevresinden geçtiğini kontrol edin</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>&quot;%1&quot; yüzleri %2 kenarda birbiriyle çelişen yönlere sahip ve bu uyumlu hale getirilemiyor (tek taraflı bir yüzey). Kesimler, delik doldurma ve Boole işlemleri orada başarısız olabilir.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>%1 boşluğunun komşusununkiyle birleştiği yerde kalan dişeti kendi içinden geçiyor; %1 noktalarını dişlerin arasında komşunun noktalarından biraz daha uzağa koyun</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>%1 çene taraması %2 konumunda kendi içinden geçiyor, kesimden sonra kalan dişeti de onunla birlikte; dişler kesildi</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>kopya</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>diş: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Delikler doldurulamadı.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Bu modelin deliklerini doldurmak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Delik doldurulamayacak kadar büyük. Modelin birimi milimetre mi?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n kenar açık kalırdı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n kenar ikiden fazla yüz tarafından paylaşılırdı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>yüzey kendisiyle %n yüz üzerinde kesişirdi</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Delikler doldurulamadı: %1. Model olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>deliğin sınırı üzerindeki her yama modeli keserdi</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>(%2, %3, %4) mm konumundaki %1 kenarlı delik: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>%2 delikten %1 tanesi dolduruldu. Doldurulamayanlar: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Delikler doldurulamadı: %1 Model olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>%1 kenarlı bir sınır üzerindeki yama %2 mm² alan kaplardı; bu, sınırın çevrelediği %3 mm² alanın iki katından fazladır</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>%1 kenarlı bir sınır üzerindeki yama, genişliği %3 mm olan sınırın %2 mm ötesine uzanırdı</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Çalışmada tıbbi kart yok.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Çalışmada hasta kaydı yok.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Tıbbi kartın dosya adı yok.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>%1 dosyası oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>%1 için PDF yazıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Tıbbi kartın %1. sayfası başlatılamadı.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Tıbbi kart %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Tıbbi kart %1 konumuna yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>kopya</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Yeni implant oluştur</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>İmplantı düzenle</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Kütüphaneyi içe aktar</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Kütüphaneyi dışa aktar</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Anket</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Anket dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Anket dosyası kaydedilemiyor</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Tedavi planı</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>3B nesne oluşturuluyor</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>3B nesne %1 üçgenden fazla olurdu. Daha düşük kalite ayarları veya daha yüksek bir eşik deneyin.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>3B nesne oluşturulacak hacim yok.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Hacmin katmanlarının boyutları farklı.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Yeterli bellek yok. Daha düşük kalite ayarları deneyin.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>3B nesne oluşturma iptal edildi.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Hacmin hiçbir bölümü eşiğin üzerinde değil.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>%1 eşiğinde yüzey, hacmin içindeki bir yapı değil, hacmin kendi sınırı olurdu. Daha yüksek bir eşik seçin.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Dosya bir makro dosyası olamayacak kadar büyük: %1 bayt (en fazla %2 bayt).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Makro dosyası değil</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Yükleme hatası</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Bellek ayırma hatası</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Model dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Model dosyası yüklenirken hata oluştu</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM dosyalarını içe aktar</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM dosyaları (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Seçilen dosya geçerli bir DICOM dosyası değil</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Hasta: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Klasördeki tüm dosyalar içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>%1 DICOM dosyası bulundu</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>DICOM&apos;lar yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>DICOM dosyaları yüklenirken hata oluştu</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Yükleme uyarısı</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 dosya bozuktu ve değiştirildi.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Üst dişler birleştiriliyor</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Alt dişler birleştiriliyor</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Tıbbi kart</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Şeffaf plaklar</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikülatör</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikülatör dosyası aç</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Artikülatör dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Artikülatör dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Artikülatör dosyası yüklenirken hata oluştu</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Üst çene birleştirilemedi: Boole işlemi %1 üzerinde başarısız oldu. Hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Alt çene birleştirilemedi: Boole işlemi %1 üzerinde başarısız oldu. Hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Model dosyası aç</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Model dosyaları (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nesne bulunamadı</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Ataşman içe aktarma</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Ana dişi seçin</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>İmplant görünümü</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Sefalometri dosyası seçin</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Sefalometri dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Bu adda bir sefalometri zaten var. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Resmi dışa aktar</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Sefalometri dosyası (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Bu sefalometri kaldırılsın mı? Bu işlem geri alınamaz!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Çalışma dosyası yükle</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Çalışma dosyaları (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Çalışma dosyası yüklenirken hata oluştu</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Bu vakaya daha fazla model ekleyemezsiniz</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Model dosyası yükle</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Bellek hatası</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Yarı profesyonel modeller hazırlanıyor...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: otomatik segmentasyon mümkün değil.
Diş konturlarını elle tanımlamayı deneyin.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: diş segmentasyonu tamamlandı!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Toplu diş segmentasyonu</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Bu dosyalar atlandı, çıktı dosyaları zaten var:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Disk kapsayıcısı oluştur</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Disk kapsayıcısı klasörünü seçin</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO dosyaları (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Çalışma kaydediliyor</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Kaydetme hatası</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Çalışma dosyası kaydedilirken hata oluştu</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>ISO dosyası oluşturuluyor</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>ISO dosyası oluşturulurken hata oluştu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Yeni model</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Model değiştirildi.
Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Model dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Model dosyası (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Model dosyası kaydedilirken hata oluştu</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Model dosyaları (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Model dosyası kaydediliyor</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Çalışmanın kaydedilmesi</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Bu dosya yerel bilgisayarınıza kaydedilecek. Kambrio sunucusundaki dosya değişmeyecek.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Frez rehberi raporu</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Cerrahi rehber raporu</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Vakanın genel görünümü</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Hasta adı: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Dosya numarası: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Frankfort horizontal düzlemine göre dikey (y) değişiklikler</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(pozitif değerler koronal yönde)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Frontal düzleme göre sagital (z) değişiklikler</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(pozitif değerler anterior yönde)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Orta sagital düzleme göre transversal (x) değişiklikler</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(pozitif değerler sol yönde)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Frankfort horizontal düzlemine göre dikey (y) mesafeler</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Frontal düzleme göre sagital (z) mesafeler</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Orta sagital düzleme göre transversal (x) mesafeler</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>İmplantlar</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Frez rehberi</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>İmplant özellikleri</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>İmplant özellikleri araç çubuğunu gösterir veya gizler</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Maksilla STL dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Mandibula STL dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>STL dosyası içe aktar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Röntgen dosyası içe aktar</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>STL dosyaları (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>STL dosyası içe aktarılıyor</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>STL dosyası içe aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anket</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Laboratuvar e-postası</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Model yüklendi, ancak laboratuvarı bilgilendiren e-posta gönderilemedi: %1

E-posta yeniden gönderilsin mi?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>laboratuvarın e-posta ayarları eksik</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Yüklenecek model dosyasının adı</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Yükleme için STL dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Dosya yükleme</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Nesne dışa aktarıldı. Bir sonraki mesaj görünene kadar bilgisayarı kapatmayın.
Lütfen 1 saat içinde e-posta kutunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model başarıyla yüklendi.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Müşteri kimliği</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Bu modelin yükleneceği MÜŞTERİ KİMLİĞİNİ girin: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML oluştur</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Kullanım talimatları</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Program arayüzünü sıfırla</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Sefalometri içe aktar</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Sefalometri dışa aktar</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Yeni dosya</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Model dosyasını kapat</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Çalışma aç</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Karşılaştırma için çalışma aç</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Görünür nesneleri ayrı ayrı dışa aktar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Hacmi göster</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Dış hatları göster</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Düzlemleri göster</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Yüksek hacim kalitesi</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>MIP göster</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>3B nesneleri göster</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Oklüzyonu göster</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Oklüzyonu güncelle</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Çakışmaları göster</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Oklüzal temasları göster</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM görünümü</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramik görünüm</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Altı görünüm</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Özel görünümler</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Çakıştırma görünümü</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Tek görünüm</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Dört görünüm</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>İki görünüm</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Oklüzyon görünümü</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Nesneyi döndür</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Nesneyi kaydır</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Nesneyi ölçekle</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Pivot noktasını kaydır</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Nokta seç</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Önden görünüm</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Arkadan görünüm</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Soldan görünüm</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Sağdan görünüm</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Üstten görünüm</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Alttan görünüm</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Görünümü sıfırla</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Tüm sekmeleri göster/gizle</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Varsayılan sekmeleri göster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>DICOM&apos;larda sağ ile solu değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>DICOM&apos;larda üst ile altı değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>DICOM&apos;larda ön ile arkayı değiştir</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Hacimden 3B nesne oluştur</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Bej</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Karşılaştırma için model dosyası aç</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Ataşman yükle</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Üst nesneleri birleştir</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Alt nesneleri birleştir</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Görünümdeki üst nesneleri birleştir</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Görünümdeki alt nesneleri birleştir</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Model dosyasını kaydet</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Kaideleri gizle</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Sol tarafı gizle</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Sağ tarafı gizle</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektif görünüm</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo görünüm</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Maksillayı göster</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mandibulayı göster</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>İki çeneyi de göster</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Geçerli düzlemle kesit</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Ters kesit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Kesiti sıfırla</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Noktadan düzleme ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment ölçümü</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referans noktası ölçümü</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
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
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Ölçümleri yazdır</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Geçerli düzlemi anteriora kaydır (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Geçerli düzlemi anteriora kaydır (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Geçerli düzlemi posteriora kaydır (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Geçerli düzlemi posteriora kaydır (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Resim çek</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Görünümü yazdır</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Görünümü yazdır (beyaz arka plan)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Modeli önden 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Modeli soldan 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Modeli sağdan 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Modeli üstten 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Modeli alttan 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Oklüzyonu yazdır</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Çalışmayı kilitle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tek görünüm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Sonraki modeli aç</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelleri yönet</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Modeli yükle</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelleri çakıştır</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Çakıştırmayı iptal et</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Yarı otomatik set-up</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Küp yükle</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Küre yükle</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Oval yükle</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Yamuk yükle</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Son pozisyon</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Başlangıç pozisyonu</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3B nesne</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arklar</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Hareket</translation>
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
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Görünümler</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Paneller</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Temalar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Ataşman boyutları</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;naliz</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Aya&amp;rlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3B nesneler</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oryantasyon</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PAR indeksi üst sağ segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PAR indeksi üst anterior segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PAR indeksi üst sol segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PAR indeksi alt sağ segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PAR indeksi alt anterior segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PAR indeksi alt sol segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PAR indeksi sağ bukkal oklüzyon:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PAR indeksi overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PAR indeksi overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PAR indeksi orta hat:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PAR indeksi sol bukkal oklüzyon:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Diş 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Diş 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Diş 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Diş 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Diş 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Diş 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Diş 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Diş 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Diş 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Diş 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Diş 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Diş 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Diş 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Diş 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Diş 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Diş 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Diş 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Diş 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Diş 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Diş 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Diş 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Diş 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Diş 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Diş 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Diş 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Diş 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Diş 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Diş 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Diş 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Diş 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Diş 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Diş 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Meziodistal diş genişlikleri:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Meziodistal diş yükseklikleri:</translation>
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
        <translation>Ölçüm 16 - 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Ölçüm 14 - 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Ölçüm 36 - 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Ölçüm 34 - 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Lu ölçümü</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Birinci araç çubuğu</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>İkinci araç çubuğu</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Üçüncü araç çubuğu</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Bu belge, %1 yazılımında oluşturulmuş bir hasta vakasından ve bu yazılımın bir kullanıcısı tarafından girilen bilgilerden türetilmiştir. Hasta vakasından ve girilen tüm bilgilerin doğruluğundan, eksiksizliğinden ve yeterliliğinden yalnızca %1 yazılımının kullanıcısı sorumludur. Bu belge, herhangi bir özel veya genel durumda %1 ve/veya bağlı kuruluşları ve iş ortakları tarafından verilmiş bir tavsiye niteliği taşımaz ve uygun niteliklere sahip bir diş hekimliği uzmanının teşhisinin yerini tutmaz. Bu nedenle %1 ve bağlı kuruluşları ile iş ortakları, bu belgeden veya %1 yazılımına girilen bilgilerdeki herhangi bir hata ya da eksiklikten kaynaklanan veya bunlarla bağlantılı doğrudan, dolaylı, arızi, sonuç olarak ortaya çıkan, cezai veya diğer zararlar için her türlü sorumluluğu açıkça reddeder.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Müşteri adı</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Oluşturulma tarihi</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Müşteri referansı</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>geliştiren</translation>
    </message>
    <message>
        <source>view</source>
        <translation>görünüm</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Model oklüzyonu</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Model ölçümleri</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Nesne değiştirme</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Nesne seçin</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>İçe aktarma başarısız</translation>
    </message>
    <message>
        <source>Roruro</source>
        <translation>Roruro</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Kimlik:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>TC Kimlik No:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Klinik kimliği:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatör:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Yorum:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Tarama tarihi:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>HASTA</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>VAKA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>PDF&apos;yi farklı kaydet</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>PDF dosyası kaydedilirken hata oluştu</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Aşındırma hesaplanıyor</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Sipariş başarıyla verildi.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>3B nesne oluşturma hatası</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Hacim aralığı </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Yeterli bellek yok. Daha düşük kalite ayarları deneyin.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Seçilen resim dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Yönetim penceresini aç</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Hesap</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Yumuşak doku nesne türlerini geri al</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Ataşmanları dışa aktar</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Ataşman yükle</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Nesneyi değiştir</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Küre yükle</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Altı görünümlü PDF oluştur</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Sefalometri içe aktar</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Sefalometri dışa aktar</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOM&apos;larda üst ile altı değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOM&apos;larda ön ile arkayı değiştir</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>MIP göster</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Çakışmaları algıla</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>%1 için en fazla ataşman sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>FREZLEME PROTOKOLÜ</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>İmplant çapı</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>İmplant yüksekliği</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Alet çapı</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Durdurucuya kadar yükseklik</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton toplam indeks: %1 %, beklenen: %2 %, sapma: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton kısmi indeks: %1 %, beklenen: %2 %, sapma: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström maksilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, uyumsuzluk: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandibula S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, uyumsuzluk: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, beklenen: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn maksilla ölçülen %1 mm, beklenen: %2 mm, sapma: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandibula ölçülen %1 mm, beklenen: %2 mm, sapma: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus maksilla beklenen: %1 mm, mandibula beklenen: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus maksilla sapma: %1 mm, mandibula sapma: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich maksilla beklenen: %1 mm, sol taraf ölçülen: %2 mm, sol taraf sapma: %3 mm, sağ taraf ölçülen: %4 mm, sağ taraf sapma: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandibula beklenen: %1 mm, sol taraf ölçülen: %2 mm, sol taraf sapma: %3 mm, sağ taraf ölçülen: %4 mm, sağ taraf sapma: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont üst kesici toplamı: %1 mm, beklenen anterior genişlik: %2 mm, beklenen posterior genişlik: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont maksilla anterior genişlik sapması: %1 mm, posterior genişlik sapması: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont mandibula anterior genişlik sapması: %1 mm, posterior genişlik sapması: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Anterior oran: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PAR indeksi toplam:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Model dosyaları (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Ağ dosyaları (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>OBJ dosyaları (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>PLY dosyaları (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>VRML dosyaları (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Resim dosyaları (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Birleştirme</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Üst çeneden hiçbir şey gösterilmiyor: birleştirmek için modelini, dişlerini veya ataşmanlarını gösterin.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Alt çeneden hiçbir şey gösterilmiyor: birleştirmek için modelini, dişlerini veya ataşmanlarını gösterin.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Dışa aktarılacak görünür nesne yok.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Değiştirilen model seti: %1. Görünümlerde gösterilen model seti: %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Önce modeller içeren bir çalışma açın.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Yüzey eşiği (%1 ile %2 arası):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Sipariş verildi</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arşivlendi</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>İnceleme bekliyor</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>İnceleniyor</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Onayınızı bekliyor</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Kullanıcı hesabı</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Sunucuya ulaşılamıyor</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Sunucu kullanılabilir</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Oturum açılamadı!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Oturum açıldı!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Artık oturum açtınız.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Sipariş no</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Hastanın adı</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Hastanın numarası</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3B modeller</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Model durumu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Son değişiklik</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Şeffaf plaklar</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Seçim hatası</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Lütfen indirilecek modeli seçin</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Modeli farklı kaydet</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Qel dosyaları</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Model indiriliyor</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>İndirme hatası</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model düzgün indirilemedi.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Plak modelleri</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Salt okunur model</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Bu model salt okunur modda indirilecek.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Bu dosya adı kullanılamaz.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Lütfen kabul edilecek modeli seçin</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Daha önce kabul edilmiş siparişleri yeniden kabul edemezsiniz. Yeni bir sipariş süreci başlatmak için bu modeli tekrar yükleyin veya bu siparişi düzenlemek için Kambrio ile iletişime geçin</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sipariş</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Bu modeli kabul etmek, Kambrio&apos;da bir şeffaf plak siparişi başlatır. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Kabul etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; yerel dosya değiştirilmedi.</translation>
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
        <translation>Parlaklık</translation>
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
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Önceki adım</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Sonraki adım</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Çene adımlarını düzenle</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Her çenenin ilerlediği satırları seçin</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Diş adımlarını düzenle</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Seçili dişin ilerlediği satırları seçin</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Mesafeleri hesapla</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF kaydet</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Plak adımlarını PDF diyagramı olarak kaydet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Plak mesafeleri hesaplanıyor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>PDF dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Ad ve tarih</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Vaka adı:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Geometri yüklenmedi</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Plak yok</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Diş yok</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Set-up yok</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Adım %1 hesaplanıyor</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Üst adım %1 hesaplanıyor</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Alt adım %1 hesaplanıyor</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Aşındırma hesaplanıyor:
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Rapor oluştur</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Genişlik %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu alt</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu üst</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Segment (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Yükseklik %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Ölçülen indeks</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Beklenen indeks</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Üst kesiciler ölçülen</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Üst kesiciler beklenen</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Üst kesiciler sapma</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Alt kesiciler ölçülen</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Alt kesiciler beklenen</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Alt kesiciler sapma</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Kısmi indeks</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Beklenen kısmi indeks</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Kısmi sapma</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Üst altılı toplamı</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Alt altılı beklenen</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Alt altılı fazlalık</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Alt altılı toplamı</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Üst altılı beklenen</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Üst altılı fazlalık</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Toplam indeks</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Beklenen toplam indeks</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Toplam sapma</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Üst on ikili toplamı</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Alt on ikili beklenen</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Alt on ikili fazlalık</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Alt on ikili toplamı</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Üst on ikili beklenen</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Üst on ikili fazlalık</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Anterior oran</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Maksilla alanı PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Maksilla alanı I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Maksilla alanı CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Maksilla alanı toplam</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Maksilla leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Maksilla leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Maksilla leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Maksilla leeway toplam</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Maksilla ekleme / aşındırma</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Mandibula alanı PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Mandibula alanı I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Mandibula alanı CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Mandibula alanı toplam</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Mandibula leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Mandibula leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Mandibula leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Mandibula leeway toplam</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Mandibula ekleme / aşındırma</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Maksilla diş genişliği PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Maksilla diş genişliği I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Maksilla diş genişliği CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Maksilla diş genişliği toplam</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Mandibula diş genişliği PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Mandibula diş genişliği I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Mandibula diş genişliği CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Mandibula diş genişliği toplam</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Üst kesici toplamı (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Maksilla anterior ölçülen</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Beklenen anterior genişlik</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Maksilla anterior sapma</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Maksilla posterior ölçülen</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Beklenen posterior genişlik</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Maksilla posterior sapma</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Mandibula anterior ölçülen</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Mandibula anterior sapma</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Mandibula posterior ölçülen</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Mandibula posterior sapma</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maksilla sağ ölçülen</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maksilla sağ sapma</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maksilla sol ölçülen</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maksilla sol sapma</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Üst beklenen (sağ)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Üst beklenen (sol)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibula sağ ölçülen</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibula sağ sapma</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibula sol ölçülen</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibula sol sapma</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Alt beklenen (sağ)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Alt beklenen (sol)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Alt kesici toplamı</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maksilla beklenen</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Maksilla sapması</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maksilla ölçülen</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibula beklenen</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Mandibula sapması</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibula ölçülen</translation>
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
        <translation>Açı 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Açı 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>36/46 BC ile 16/26 MP farkı</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Izgaradan eksen</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Yeni eksen</translation>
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
        <translation>Uzaysal</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Izgara boyunca</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Üst sağ segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Üst anterior segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Üst sol segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Alt sağ segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Alt anterior segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Alt sol segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Sağ bukkal oklüzyon</translation>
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
        <translation>Orta hat</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Sol bukkal oklüzyon</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Alt çenedeki dişlerin toplam genişliğine göre &lt;b&gt;üst çenenin toplamı çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Alt çenedeki dişlerin toplam genişliğine göre &lt;b&gt;üst çenenin toplamı çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Üst çenedeki dişlerin toplam genişliğine göre &lt;b&gt;alt çenenin toplamı çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Üst çenedeki dişlerin toplam genişliğine göre &lt;b&gt;alt çenenin toplamı çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Alt çenedeki dişlerin genişliğine göre &lt;b&gt;üst çenenin toplamı çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Alt çenedeki dişlerin genişliğine göre &lt;b&gt;üst çenenin toplamı çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Üst çenedeki dişlerin genişliğine göre &lt;b&gt;alt çenenin toplamı çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Üst çenedeki dişlerin genişliğine göre &lt;b&gt;alt çenenin toplamı çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Kısmi analiz:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Toplam analiz:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Analize başlamak için lütfen analiz sekmesinde bir diş seçin.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Toplam</translation>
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
        <translation>%1 toplam S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 toplam S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 uyumsuzluk</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 norm</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 tolerans</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analiz sonucu</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Yarı otomatik segmentasyon</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Manuel segmentasyon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Bu model için otomatik segmentasyon mümkün değil.
Diş konturlarını elle tanımlamayı deneyin.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Segmentasyon modunu seçin.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Dişler kesildi.
 Koni eklemek için &apos;Diş segmentasyonu&apos;na gidin.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Diş segmentasyonu tamamlandı!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Braket ölçümleri</translation>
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
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Izgara rengi</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Maksilla arkı</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Maksilla arkı ölçümleri</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Mandibula arkı</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Mandibula arkı ölçümleri</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Etkin ölçüm</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Simetri ekseni</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Maksilla simetrisi sol</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Maksilla simetrisi sağ</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Mandibula simetrisi sol</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Mandibula simetrisi sağ</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Etkin yatay düzlem</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Etkin sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Etkin frontal düzlem</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Diş konturu noktaları</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Tamamlanmamış diş konturları</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Diş konturları</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Diş ekseni</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Maksilla arkı 3B</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Mandibula arkı 3B</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Ark 3B noktaları 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Ark 3B noktaları 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Sarı braket arkı</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Mavi braket arkı</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Kırmızı braket arkı</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Ataşman</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Baskı noktası</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Diğer öğeler</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Temel model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Dişeti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> Tamam </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> İptal </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Varsayılanlara sıfırla </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>İşletim sisteminden</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Eklenen resimlerin en büyük boyutu (piksel)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Resimleri kırpma</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Röntgenlere uygulama</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Diş gösterim biçimi:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Stereo modda göz mesafesi (mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Stereo modda en yüksek kırmızı değeri</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Stereo modda en yüksek camgöbeği değeri</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Sagital görünümlerin başlangıç dönüşü (derece)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Konumlandırma sonrası modda kaydırma adımı</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Uygulamanın yalnızca bir kopyası çalışsın</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Cetveli göster</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Koordinat sistemini göster</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Ölçümleri ve analizi XML dosyasına aktar</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Oklüzyon istatistiklerini her zaman XML dosyasına aktar</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Ölçümlerin sonunda düzlemleri göster</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Diş ölçümlerinden PAR indeksi segmentleri oluştur</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Parlak modeller</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>İpuçlarını göster</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Başlangıçta özel pencere öğesi</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Özel pencere öğesi modunu etkinleştir</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Sekme modunu etkinleştir</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Başlangıçta yeni sürüm bilgisini göster</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Kesicilerin yüksekliği</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Tek döndürme adımı (derece)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Tek öteleme adımı (mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Yumuşak doku hareket çarpanı</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Ölçüm düzlemi boyutu</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Ölçüm düzlemi saydamlığı</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Ölçüm noktası boyutu</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Yalnızca implant dış hattını göster</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>İmplantları 3B görünümde taşı ve döndür</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>DICOM içe aktarma bilgi penceresini göster</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Düzlem boyutu</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Modelleri her zaman şu klasörden aç</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Seç  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Güncelleme adresini kullan</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Yollar</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>XY düzlemi ızgarası</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>YZ düzlemi ızgarası</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>ZX düzlemi ızgarası</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Başlangıçta ızgarayı göster</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Birinci ek resim etiketi</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>İkinci ek resim etiketi</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Üçüncü ek resim etiketi</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Dördüncü ek resim etiketi</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Beşinci ek resim etiketi</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Bu etiketi kullan</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Simge seç</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>FTP sunucusu</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP bağlantı noktası</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>FTP kullanıcısı</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>FTP parolası</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Sunucu TLS sunmadığında şifrelenmemiş FTP&apos;ye izin ver</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Uyarı: TLS olmadan FTP parolası, hasta adları ve çalışmalar şifrelenmeden iletilir ve yolda okunabilir.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Laboratuvar FTP klasörlerini yönet</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Laboratuvar hizmeti sunucusu</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>SMTP sunucusu</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>SMTP kullanıcısı</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTP parolası</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Sipariş posta kutusu</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Güncelleme sunucusu</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Geri bildirim posta kutusu</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Geri bildirim SMTP sunucusu</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Geri bildirim SMTP parolası</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Yalnızca sistem sertifikaları</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Laboratuvar sertifika yetkilisi</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Sertifikalar (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Bu dosyadan hiçbir sertifika okunamıyor; güvenilir sayılmayacak.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>Sistem sertifikalarına ek olarak %n sertifikaya güveniliyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratuvar</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Kemik </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Maksilla arkları</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Mandibula arkları</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Etiket için simge seçin</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Güvenlik bölgesi güvenli değerin (%1 mm) altında ayarlandı. Kullanmanızı önermiyoruz. Yine de devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Ayarları uygulamak için lütfen uygulamayı yeniden başlatın</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Diş değerleri</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Ark formları</translation>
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
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Resim dosyaları (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Braketleri göster</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Arkları göster</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Arkların başını ve sonunu hesapla</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Ark formu</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Kırpma başlangıcı</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Kırpma sonu</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Ölçek X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Ölçek Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Dönüş X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Dönüş Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Dönüş Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Konum X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Konum Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Konum Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Orta nokta kayması</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Bolton&apos;u göster</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numaralar</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Ark uzunluğu</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Diş genişlikleri</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Genişlik 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Genişlik 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(TANIMSIZ)</translation>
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
        <translation>Arklar zaten dişlerin en dıştaki temas noktalarında başlayıp bitiyor (veya hiçbir dişte iki temas noktası birden yok): hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Sanal artikülatör animasyonu</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrüzyon</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Kondiller etrafında dönüş</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Sağ kondil etrafında dönüş</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Sol kondil etrafında dönüş</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikülatör incelemesi</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>İleri - geri</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Döngü</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Oklüzyonu hesapla</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>En küçük değer</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>En büyük değer</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Aralık</translation>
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
        <translation>derece</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Ataşman düzenleniyor</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Ataşman seçimi</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Gömülü</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Tür seçin</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Şekil seçin</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Boyut seçin</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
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
        <translation>Serbest harekete izin ver</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Braket ölçümleri</translation>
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
        <translation>Braket konumu</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Taşıma adımı:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Döndürme adımı:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Saat yönünde</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Saat yönü tersine</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Braket seti</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Braket seti seçin</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Braketleri çıkar</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Konumları şuradan kopyala...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modeli otomatik döndür</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Braket</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Kütüphane:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Braket:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Tork:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Braketi kullan</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Kenara mesafe:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulasyon:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Öncekine mesafe:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>İnceltme açık</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Kesit konumu:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Kenar mesafesi:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>İçe</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Dışa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Braket ölçümleri</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Kabul et ve teller</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Tümünü kabul et</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Üst braketleri kabul et</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Alt braketleri kabul et</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Teller üzerinde braketler</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Tele yerleştir, çakışmaları kontrol et</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Tele yerleştir, konumları sıfırla</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Kullanılan braket listesi</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Katalog listesi</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Modeli sunucuya gönder!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML oluştur</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Kabulü geri al</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>İnceltme kapalı</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Üst braketlerin kabulünü geri al</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Alt braketlerin kabulünü geri al</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (sağ)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (sol)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Diş braket kütüphaneleri yüklü değil. Bu nedenle IPA çalışmayacak.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Dişlerin ölçümleri yok. Bu nedenle IPA çalışmayacak.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Şunun için braket seti seçin:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Braketi şurada değiştir:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Braket konumu: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Braket XML&apos;ini farklı kaydet</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Alt tele braket yerleştirilemez, çünkü bu tel için izin yok</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Üst tele braket yerleştirilemez, çünkü bu tel için izin yok</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Tellere braket yerleştirilemez, çünkü bu teller için izin yok</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Tele braket yerleştirilemiyor</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Dişler arası çakışmalar kontrol ediliyor</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Konumları kopyala</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Şuradan kopyala:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bu vakada kullanılan braketler:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> derece</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Sefalometri sonuçları</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Beklenen</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Sapma</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Tanı</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Sonuçları dosyaya</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Tüm noktaları sıfırla</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Nokta adlarını göster</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Yardım resmini göster</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Yumuşak doku çiz</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Yumuşak dokuyu sil</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Yardımcı çizgi</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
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
        <translation>Nokta boyutu</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Etiket boyutu</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Ayarlamaları sıfırla</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Yardımcı çizgiler</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Yardımcı çizgi boyunca taşı</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Çizim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Karşılaştırılacak</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Noktalar</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Çizgiler</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Yumuşak dokular</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Değerleri karşılaştır</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Cerrahi rapor</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Karşılaştırma</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Birinci kalibrasyon noktasını seçin</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>İkinci kalibrasyon noktasını seçin</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Çizgi adını değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Sefalometri oluşturuluyor</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Sefalometriyi düzenle</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Sefalometri resmi ayarlanmadan sefalometri yapılamaz.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Resmi kalibre etmek istiyor musunuz? Kalibrasyon olmadan analizin doğrusal sonuçları kullanılamaz</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Bu resim üzerinde yapılmış mevcut sefalometrinin üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dosya hatası</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Sefalometri dosyası yüklenemiyor</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Geçersiz XML dosyası nedeniyle sefalometri yüklenemiyor</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Sonuç resmi eklensin mi?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Resim adını girin:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Sefalometri resmi tanımlı değil</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Bitirilemiyor. Tüm noktalar işaretlenmedi</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Bu model setinde resim yok. Sefalometrik röntgen %1 model setinde: çizmek için o model setini seçin.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Bu model setinde resim yok. Resimler %1 model setinde: o model setini seçin ya da röntgeni Resimler panelinde bu sete ekleyin.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Bu model setinde resim yok. Önce röntgen resmini Resimler panelinde ekleyin.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Birinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>İkinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Fonksiyon türünü seçin</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Nokta-nokta mesafesi</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Nokta-çizgi mesafesi</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Çizgi-çizgi mesafesi</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>3 noktalı açı</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>2 çizgi arasındaki açı</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Düzlem üzerinde nokta-nokta mesafesi</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Oran</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Referans noktalı, düzlem üzerinde işaretli nokta-nokta mesafesi</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>3 noktalı işaretli açı</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Noktadan çizgiye işaretli mesafe</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Kesit uzunlukları farkı</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Fonksiyonların toplamı</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nokta adı</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Noktayı çizgiye izdüşür</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Orta nokta</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Kesişen çizgi</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Noktayı döndür</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Bu noktayı gizle</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Nokta ekle</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Noktayı kaydet</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Seçili noktayı kaldır</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Çizgi adı:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Simge:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Birinci noktaya dik</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Çizgiyi birinci noktada bitirme</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>İkinci noktaya dik</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Çizgiyi ikinci noktada bitirme</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>X&apos;e paralel</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Y&apos;ye paralel</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Bu çizgiyi gizle</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Çizgi ekle</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Çizgiyi kaydet</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Seçili çizgiyi kaldır</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Fonksiyon adı</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Birinci argümanı seçin</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>İkinci argümanı seçin</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Üçüncü argümanı seçin</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Dördüncü argümanı seçin</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standart değer</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Dik açı yönü</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Fonksiyon ekle</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Fonksiyonu kaydet</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Seçili fonksiyonu kaldır</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Tüm noktaları göster</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Yardım resmi ekle</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Nokta listesi:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Önceki nokta</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Sonraki nokta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Analiz adını düzenle</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Noktaları düzenle</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Çizgileri düzenle</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Fonksiyonları düzenle</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Yardım resimlerini düzenle</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Varsayılan sağ</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Varsayılan sol</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Varsayılan (Rus)</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Resim dosyaları (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Sefalometri XML&apos;ini farklı kaydet</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Nokta seçin</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Çizgi seçin</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Fonksiyon seçin</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Fonksiyon türü seçilmedi</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Fonksiyon kaydetme hatası</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Fonksiyon argümanları aynı olamaz</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Fonksiyon argümanları seçilmedi</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Fonksiyon ekleme hatası</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Fonksiyon adı boş</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Fonksiyon simgesi boş</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Bu fonksiyon adı zaten var</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Bu fonksiyon simgesi zaten var</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Fonksiyon sapması yanlış tanımlandı. 0&apos;dan farklı bir sayı olmalı</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Fonksiyonu yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>İzdüşürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>İzdüşüm çizgisini seçin</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Döndürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Merkez noktasını seçin</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Dönüş merkezi noktasını seçin</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Döndürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>İzdüşüm çizgisini seçin</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>İzdüşürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Orta nokta için birinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Orta nokta için ikinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Birinci kesişen çizgiyi seçin</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>İkinci kesişen çizgiyi seçin</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Çizgiler aynı olamaz</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Nokta ekleme hatası</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Nokta adı boş</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Nokta simgesi boş</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Bu nokta adı zaten var</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Bu nokta simgesi zaten var</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Noktayı yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Nokta kaldırma hatası</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Nokta bir fonksiyonda kullanılıyor!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Çizgi ekleme hatası</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Lütfen çizgi noktalarını seçin</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Seçilen çizgi noktaları farklı olmalı</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Çizgi adı boş</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Çizgi simgesi boş</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Bu çizgi simgesi zaten var</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Bu noktaları içeren çizgi zaten var: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Çizgiyi yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Bu çizgi adı zaten var</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Çakıştırılacak modelleri seçin</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Birinci model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>İkinci model</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Müşteri hesabı</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Kod soneki</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Görünen ad</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Ataşmanlar</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Braketler</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Dişetini gizle</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arklar</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Teller üzerinde braketler</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Yalnızca seçili diş</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Yalnızca konturlar</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Oklüzyonu güncelle</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>İkinci pivot noktası</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Hareket kısıtlaması</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Ataşman yükle</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Negatif ataşman yükle</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Katalogdan ataşman</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Ataşmanları gizle</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Negatif ataşmanları gizle</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Diğer ataşmanları gizle</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Çakışmalar</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetrasyon</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Segmentasyonu başlatın: model analiz edilir ve siz modu seçersiniz.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Alt çene: her alt dişin çevresinde en az dört nokta seçin, ardından İleri&apos;ye basın.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Üst çene: konturları kontrol edin; eksik olanları oluşturun veya yeniden seçin.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Alt çene: konturları kontrol edin; eksik olanları oluşturun veya yeniden seçin.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Üst çene: her dişin konisini ayarlayın.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Alt çene: her dişin konisini ayarlayın.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Dişler kesildi. Set-up&apos;ı hazırlamak için İleri&apos;ye basın.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Üst çene: bir diş seçin ve çevresinde en az dört nokta seçin; ardından sonraki diş. Bitince İleri&apos;ye basın.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Segmentasyonu iptal et</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Yukarıdan bir diş seçin, ardından çevresindeki dişetinde en az dört noktaya sağ tıklayın. Bir nokta sol fare düğmesiyle sürüklenebilir.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Nokta ekle</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Konturu kaldır</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Sürükle</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Sürüklenen noktayı her iki yanda izleyen kontur noktaları</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Kontur oluştur</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Konturları kabul et</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Konturları bul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Koni boyutu</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Koni dönüşü</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Diş eksenini değiştirmek için kontur sekmesinde bir diş seçin.
Ardından konileri ekleyin.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Kontur tanımlamaya başlamak için kontur sekmesinde bir diş seçin.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Diş eksenini değiştirmek için kontur sekmesinde bir diş seçin.
Ardından dişleri kesin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Plak oluştur</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Başlangıçtan son pozisyona plak adımları</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Pozisyonlar boyunca oluştur</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Başlangıç ile son pozisyon arasındaki her pozisyondan geçen plak adımları</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Gerekli adımlar</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>İki gerekli adım arasındaki en büyük hareket</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> derece</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>İki gerekli adım arasındaki en büyük dönüş</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Adımları hesapla</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Önceki gerekli adım</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Sonraki gerekli adım</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Ataşman içe aktarma</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Ana dişi seçin</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Model dosyası aç</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Model dosyaları (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nesne bulunamadı</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Tele braket yerleştirilemiyor</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Alt tele braket yerleştirilemez, çünkü bu tel için izin yok</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Üst tele braket yerleştirilemez, çünkü bu tel için izin yok</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Tellere braket yerleştirilemez, çünkü bu teller için izin yok</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Diş segmentasyonu başarısız oldu!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Kontur yok</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Lütfen en az bir kontur tanımlayın</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Lütfen şu dişlerdeki konturları kontrol edin: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Set-up mesafeleri hesaplanıyor</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Lütfen daha fazla nokta seçin.
Kontur oluşturulamadı! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Tüm konturlar kabul edildi!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tüm konturlar hazır!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>En az 1 kontur oluşturun</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Mevcut konturları kabul ettiğinizde başka kontur tanımlamak mümkün olmayacak!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Bu model için kontur bulmak mümkün değil.
Manuel modu deneyin.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Kontur bulma tamamlandı!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Diş segmentasyonu hazır!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Seçili: YOK</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Pozisyonlar</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Başlangıç pozisyonu</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Son pozisyon</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Seçili diş adımı</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Pozisyon ekle</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Dişlerin şu anki durumundan yeni bir pozisyon</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Arktan set-up</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Braketlerden set-up</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>3B arktan set-up</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Diş mesafeleri</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Çeneler</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>En az [mm]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>En çok [mm]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>Dönüş [derece]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Plak adımları</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>En çok hareket [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>En çok dönüş [derece]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Yalnızca üst çene</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Yalnızca alt çene</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Eğrileri göster</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Eğriler genel koordinatlarda</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Yumuşak dokuyu simüle et</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Set-up&apos;tan diş pozisyonu</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Modelden diş pozisyonu</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Seçili: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Set-up üzerinde resim</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maske...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Yaklaştır</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Görünümle birlikte eğ</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Talimatlar</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Nokta koymak için sağ tıklayın. Taşımak için noktaya sol tıklayıp sürükleyin.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Fare tekerleğiyle yakınlaştırıp uzaklaştırın</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Noktaları sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Düzeni kopyala</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Düzen adını değiştir</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Yalnızca üst çene: %1 adım</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Yalnızca alt çene: %1 adım</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Her ikisi: %1 adım</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Üst çene başlangıç pozisyonu</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Alt çene başlangıç pozisyonu</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Üst plak pozisyonu - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Alt plak pozisyonu - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Başlangıç ve son pozisyon arasında hiçbir diş hareket etmiyor: oluşturulacak plak adımı yok. Önce set-up&apos;ın son pozisyonunu seçin.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Not: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Not ayarla</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Resim ayarla</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>En yeni notu ayarla</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>En eski notu ayarla</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Model ayarla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Panoramik nokta ekle</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Panoramik görünüm oluştur</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Öncesine nokta ekle</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Sonrasına nokta ekle</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Tüm noktaları kaldır</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Sinir noktasını kaldır</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Öncesine sinir noktası ekle</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Sonrasına sinir noktası ekle</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 görünüm</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 görünüm</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Görünümü sığdır</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Hacim yüklenmedi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Tanıyı koyan:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Hastanın büyümesi tamamlandıysa</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>TANI - Kesicilerin konumunu düzeltin ve ergenliği bekleyin</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Kapanış sorunları</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Ön-arka</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Anomali türü</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Sınıf I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Sınıf II, bölüm 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Sınıf II, bölüm 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Sınıf III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>iskeletsel</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dental</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Çapraz kapanış</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Makas kapanış</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asimetri</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>iskeletsel asimetri</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dental asimetri</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Derin kapanış</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Açık kapanış</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Anterior/posterior çapraz kapanış</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Anterior açık kapanış</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Süt dişleri mevcut</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopik sürme</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Süpernümerer dişler</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Gecikmiş diş sürmesi</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Süt azı dişlerinde ankiloz</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozisyon</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primer sürme bozukluğu</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Travmatik diş yer değiştirmesi</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Daimi diş eksikliği</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Çapraşıklık</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Yalnızca braketler</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek olarak</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>iskeletsel anomali</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dental anomali</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sorunlar</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Yetişkin</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomali</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Ek hastalık</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontik tedavi</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Tedavi et</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Ek apareyler</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Tedavi yok</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Tedavi: ortodonti/periodonti/protez/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Cerrahi tedavi gerekli</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontik tedavi (kamuflaj)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Çocuk</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Büyüme tamamlandı</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Ek hastalıklar</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Ek apareyler</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Tedavi etkinliği</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopedik tedavi</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Büyüme sorunu</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Ön tedavi</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Gözlem, ardından tedavi</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Dar çene</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Ortopedik etki yok</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Hasta yaşı</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Yaş &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Yaş 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Yaş &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Sınıf 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Ergenlik döneminde</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Ergenlik geçti</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamuflaj</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Sınıf 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Anterior çapraz kapanışın düzeltilmesi</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx veya Mn</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Yaş &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Yaş &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Ailede anomali var mı?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Ailede anomali var</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Ailede anomali yok</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Kısa yüz / uzun yüz</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Tedavi et </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Ergenlik</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>yetişkin</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>çocuk</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Hastanın büyümesi tamamlandı</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Özel tedavi gerektiren ek hastalıklar (ör. periodontal, TME, çok sayıda eksik diş, diğer)</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Büyüme tedavinin sonuçlarını etkiler</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Cerrahi gerekli</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontik tedavide ek apareyler (kamuflaj)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Ortopedik / fonksiyonel tedavi gerekli</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Büyüme tedaviyi zorlaştırıyor</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Başlangıç / sınırlı tedavi önerilir</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Gözlem, ardından ortodontik tedavi</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Gözlem, ardından ortodontik tedavi (muhtemelen kamuflaj)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Sınıf 3 anomalileri</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Sınıf 2 anomalileri</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Derin kapanış/kısa yüz, açık kapanış/uzun yüz</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Ortopedik etki gerekli</translation>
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
        <translation>Anomalinin yeri:</translation>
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
        <translation>Ailede benzer bir anomalisi olan var mı?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Hasta ergenlik döneminde</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Ergenlik geçirildi</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Kamuflaj mümkün mü?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Hasta ergenlik öncesinde veya başında mı?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Yüz maskesi</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Bollard mini plakları</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Gözlem</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamuflaj</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Yaş: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hareketli plak</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Yaş: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatal implantlar</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Yaş: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Yaş önemli değil</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>TANI</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TEDAVİ ET</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>Tedavi YOK</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>Tedavi YOK (aparey)</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Şimdilik tedavi YOK</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>TANI - Ergenliği bekleyin</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>TANI - Cerrahi tedavi</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>TANI - Kamuflaj tedavisi</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>TANI - Anterior çapraz kapanışı düzeltmek için tedavi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Klinik muayene</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Konuşma</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Yüz oranları</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Dişeti gülümsemesi</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Gülümseme sırasında</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Bukkal koridorlar</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Mandibula hareket aralığı</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Diş oranları</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Dişeti yapısı</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Ağız hijyeni</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesyonel hijyen</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Gerekli tıbbi tedavi</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Enflamasyonlar</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Diğer notlar</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Röntgen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Enflamasyon</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramik röntgen</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Sefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Diş röntgenleri</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibular eklemler</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Kapalı konumda</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Açık konumda</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Hacimsel tomografi</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Uyumlu</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Uyumsuz</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Konuşma normal</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Konuşma bozuk</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Gülümserken dudak üst kesicileri aşırı örtüyor mu?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Kısıtlı</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Dişeti normal</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Dişeti anormal</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - kötü</translation>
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
        <translation>5 - iyi</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Profesyonel hijyen gerekli mi?</translation>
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
        <translation>13. Diğer notlar?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Frez rehberi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Hasta adı</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Hasta bilgileri</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Panoramik eğriyi oluşturdum</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Maksilla implantları</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Frez rehberi</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Bölge seç</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Ek yükseklik</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Kovanlı</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Dolu taban</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>İnsertler</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>İnsert çapı</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Durdurucuya kadar insert yüksekliği</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>İmplantlar</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutmentlar</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Kovanlar</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Şunları fark ettik:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Sinirler oluşturulmadı</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Sinirler gizli</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>İmplantlar gizli</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Yine de frez rehberi oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Frez rehberi oluştur</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Güvenlik bölgeleri kontrol ediliyor</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Lütfen şunlar arasındaki mesafeyi kontrol edin:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Frez rehberi oluşturulurken hata oluştu</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Frez rehberinin bazı parçaları oluşturulurken bir sorun oluştu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anket - SALT OKUNUR</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anket</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Anket tarihi:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Sefalometri dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP yönetimi</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP araçları</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Müşteri kimliği</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Ana klasörü yenile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Klasör oluştur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Model dosyasını engelle</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Model dosyasını engelle ve indir</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Seçili model dosyasının engelini kaldır</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Bu dosyayı sil</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Klasör oluşturma</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Klasör adı: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Dosyayı farklı kaydet</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Model indiriliyor</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Modeli aç</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>İndirilen model açılsın mı?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>Müşteri için ENGELLENDİ</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Kontrol için müşteriye gönderildi</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Müşteri tarafından gönderildi</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Müşteri tarafından kabul edildi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Ön tanımlı:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Tam aralık</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Kemik</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Yumuşak doku</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Hava yolları</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlamalar</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>3B nesne oluştur</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>En düşük</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>En yüksek</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maskeler</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Maske oluştur</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Boş maske oluştur</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Maske noktası ekle</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Maske noktalarını kaldır</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Fırça boyutu:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Maskeyi kaldır</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Maske yok</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Hacim aralığı </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>3B nesne oluşturuluyor</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Yeterli bellek yok. Daha düşük kalite ayarları deneyin.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>3B nesne oluşturma hatası</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Yeterli bellek yok. Geri alma geçmişi temizlenip yeniden denensin mi?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Maske adını değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>En iyi oklüzyonu bulma aracı</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Nesne için en iyi oklüzyonu bul</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>X ekseni ötelemesi</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Y ekseni ötelemesi</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Z ekseni ötelemesi</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>X ekseni dönüşü</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Y ekseni dönüşü</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Z ekseni dönüşü</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Hesaplamalarda ötelemeyi kullan</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Adım boyutu (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Hesaplamalarda dönüşü kullan</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Adım boyutu (derece)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Gereken hesaplama adımı: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Not ayarla</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Resim ayarla</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>En yeni notu ayarla</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>En eski notu ayarla</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>En küçük diş mesafesini ayarla</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Dişin mezial aşındırmasını ayarla</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Dişin distal aşındırmasını ayarla</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>En küçük diş mesafesini ayarla</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Mesafe:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Dişin distal aşındırmasını ayarla (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Aşındırma:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Dişin mezial aşındırmasını ayarla (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Model ayarla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Izgara düzlemleri</translation>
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
        <translation>Konum (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Dönüş (derece)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Veliler</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Kimlik belgesi türü</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Kimlik belgesi numarası</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefon numarası</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Yeni veli ekle</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Çıkışı onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Kaydetmeden çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Kimlik kartı</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Sürücü belgesi</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Ad: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Soyadı: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Kimlik belgesi türü: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Hangi tür?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Kimlik belgesi numarası: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefon numarası: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-posta: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Formu doldurun</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Lütfen zorunlu alanları doldurun</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-posta hatası</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-posta adresi hatalı. Lütfen kontrol edip yeniden girin</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Alan boş bırakıldı</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Veli e-posta adresi olmadan eklensin mi?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>DICOM dosyalarını aç</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Model dosyası yükle</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Kaideleri kaldır</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Gizli nesneleri kaldır</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oklüzyon</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Nesneyi böl</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>KIBT serisini açın ve görüntü penceresini ayarlayın.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 KIBT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Hacim penceresini kemik görünecek şekilde ayarlayın.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Kemik</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Çene modellerini yükleyin ve yönlendirin.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Modeller</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Tek bir çeneyi gösterin ve gerekmeyen nesneleri kaldırın.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Nesneler</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Modelin çevresinde bir çizgi seçin ve kaidesini kesip çıkarın.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Kaideler</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Modelleri dört görünümde kontrol edin.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Görünümler</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Modellerin oklüzyonunu kontrol edin.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Oklüzyon</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Modelleri KIBT hacminin üzerine yerleştirin.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Çakıştırma</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Nesneleri parçalarına bölün.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Bölme</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Harmoni kutusu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Yeni model nasıl eklensin?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Yalnızca 3B model ekle</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Başka bir modelle birleştir</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>İmplant çapı</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>İmplant uzunluğu</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Abutment açısı</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Abutment dönüşü</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Dişeti yüksekliği</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kron uzunluğu</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Öncü abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Abutment&apos;ı hizala</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>İki silindir</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>İki silindirli kılavuz kovanı</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Silindir mesafesi</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Kovan iç çapı</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Kovan uzunluğu</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Kovan dönüşü</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>İmplant üzerindeki kovan yüksekliği</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Rehber parçalarını dışa aktar</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Kilitli değil</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Seçili implantı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Güvenlik bölgeleri kontrol ediliyor</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Lütfen şunlar arasındaki mesafeyi kontrol edin:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>%1 yükleme klasörü yok veya yazılamıyor.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Dışa aktarılan nesneler: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Dosya yükleme</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Nesneler dışa aktarıldı. Bir sonraki mesaj görünene kadar bilgisayarı kapatmayın.
Lütfen 1 saat içinde e-posta kutunuzu kontrol edin</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Seçili implantı takip et</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>İmplant boyunca kaydırma</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>İmplant oluşturucu</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>İnsert</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Tüm katmanları göster</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>İmplant katmanı</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Segment sayısı</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Katman kaydırması</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Lütfen üreticinin adını girin.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Lütfen serinin adını girin.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Lütfen implantın adını girin.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>&apos;%1 - %2 - %3&apos; implantı İmplant Kütüphanesinde zaten var!
Lütfen implantın adını değiştirin.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>İmplantın en az bir segmenti olmalı.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[derece]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>İmplant çizimi</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Toplam yükseklik</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>İmplant kütüphanesi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Wax-up ekle</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>İmplantı kullan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Seçili implant kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>%1 implant içe aktarıldı. %2 implant atlandı. %3 implantın üzerine yazıldı.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Kütüphaneyi içe aktar</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>İmplant kütüphanesi (*.il);;İmplant kütüphanesi (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>İçe aktarma başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>İmplant içe aktarma</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Hiçbir implant içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Kütüphane içe aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>İçe aktarılmaya hazır %1 implant bulundu</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>İmplant kütüphanesini dışa aktar</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Yalnızca seçili implantlar mı [Evet] yoksa tüm implantlar mı [Hayır] dışa aktarılsın?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>İmplant kütüphanesi (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Kütüphane dışa aktarılırken hata oluştu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>İmplantları kilitle</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Modelin implantlarını parolayla harekete karşı koru</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>İmplantlar</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Abutmentlar</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>İnsertler</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Kovanlar</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Güvenlik bölgeleri</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Hareketi kilitle / kilidi aç</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Maksiller olarak ayarla</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Mandibular olarak ayarla</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Öncü implant olarak ayarla</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Öncü implanta hizala</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Öncü abutment olarak ayarla</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Abutment&apos;ı öncü abutment&apos;a hizala</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Öncü</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>İmplant kilidi</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>İmplantlar zaten kilitli!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Bulunan tarama gövdeleri tarama gövdesi kütüphanesine eklenecek ve dosyaları veri klasöründen kaldırılacak. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>İmplant kütüphanesi</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Daha dar implant</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Daha geniş implant</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Daha kısa implant</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Daha uzun implant</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Kısalt</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Tarama gövdelerini içe aktar</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>İmplantı düzenle</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>İnsertleri ve kovanları dışa aktar</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>İmplantı değiştir</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>İmplantı kütüphaneye aktar</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Tarama gövdesi ekle</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Tarama gövdesini kaldır</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Abutmentları göster</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Dişeti yüksekliği</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kron uzunluğu</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Tarama gövdesi</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Tarama gövdelerini göster</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>İmplant oluşturulamadı!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Bu adda bir implant zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX dosyaları (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>İnserti farklı kaydet</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Kovanı farklı kaydet</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>%1 dosyası yazılamıyor</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Tarama gövdesi içe aktarma</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>İçe aktarılmaya hazır %1 tarama gövdesi bulundu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Tarama gövdeleri içe aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>İçe aktarma başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 tarama gövdesi içe aktarıldı.
%2 tarama gövdesi atlandı.
%3 tarama gövdesinin üzerine yazıldı.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>İmplant kütüphanesi içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Kütüphanenin üzerine yaz (mevcut kütüphaneyi sil ve yenisini içe aktar)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Kütüphaneye ekle (mevcut implantların üzerine yaz)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Kütüphaneye ekle (mevcut implantları atla)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Tarama gövdesi kütüphanesi içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Kütüphanenin üzerine yaz (mevcut kütüphaneyi sil ve yenisini içe aktar)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Kütüphaneye ekle (mevcut tarama gövdelerinin üzerine yaz)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Kütüphaneye ekle (mevcut tarama gövdelerini atla)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Anketler</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Anketi başlat</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Yeni anket formu</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Yanıtlanmış anket formları</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Hekim muayeneleri</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Yeni hekim muayenesi</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Tedavi planları</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Yeni tedavi planı</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Tanılar</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Yeni tanı</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Yeni anket</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Anket adı:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Soru ekle</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Soruyu kaydet</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Soru:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Şablon yanıt</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Soruyu kaldır</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Soruyu yukarı taşı</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Soruyu aşağı taşı</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Soruyu yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Soru ekleme hatası</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Soru boş</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Soru kaydetme hatası</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Oluşturma hatası</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Ad boş</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Parolayla kilitli</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Geçerli oturum kilidi</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>İmplant hareketleri</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Nesne hareketleri</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Nesne gruplama</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Çalışma kilidi bilgileri</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Makro program ölçümü</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Makro ölçüm adı</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makro ölçüm</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Ölçüm türü</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjet ölçümü</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbite ölçümü</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Geçerli düzlemle kesit</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Ters kesit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Kesiti sıfırla</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment ölçümü</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Segment alanı ölçümü</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Noktadan düzleme ölçüm</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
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
        <translation>Referans noktası ölçümü</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Kılavuz çizgi</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Ölçümü kaldır</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Seçime devam et</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Seçimi bitir</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Kesiti göster</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Görünür ölçümleri kaldır</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Seçili ölçümü izdüşür</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Tüm ölçümleri izdüşür</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Hiçbir ölçümü izdüşürme</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Düzlemi kaldır</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Görünür düzlemleri kaldır</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Görünümü düzleme ayarla</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Kılavuz çizgiyi kaldır</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Görünür kılavuz çizgileri kaldır</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Makro ekle</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Makro içe aktar</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Makro dışa aktar</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Makroyu kaldır</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Ölçüm ekle</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Adı ve türü değiştir</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Konumu güncelle</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Noktaları temizle</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Düzlemler, kesitler ve ölçümler</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Makro programlar</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Braketleri göster</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Koordinat düzlemleri</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Düzlemler</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Kılavuz çizgiler</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Makro ölçümler</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Yeni makro ekle</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Makro adı:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Makro program</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Seçilenleri kaldır</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Bu işlem tüm notları ve fotoğrafları silecek. Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Sağlama toplamı bulunamadı</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Sağlama toplamı ayrıntıları</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Değişiklik sayacı</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Dijital imza</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model orijinal</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model değiştirildi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Motion seti</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Motion seti seçin</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Motion seti %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modeli otomatik döndür</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Aparey</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Kütüphane:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Uzunluk:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Apareyi kullan</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Kenardan mesafe:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Angulasyon:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Braketin kenara mesafesi:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Kabulü geri al</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Motion kütüphaneleri yüklü değil. Bu nedenle Motion çalışmayacak.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Dişlerin ölçümleri yok. Bu nedenle Motion çalışmayacak.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Şunun için Motion seti seçin:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Motion&apos;ı şurada değiştir:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Motion konumu: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> derece</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Not bilgileri</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Notu değiştir</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Not bölgesi ekle</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Not bölgesini temizle</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Notu kaldır</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Seçili notu yazdır</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Tüm notları yazdır</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Seçili notu kaydet</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Tüm notları kaydet</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Ek ekle</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Eki kaldır</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Yalnızca etkin modelin notlarını göster</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Kullanıcı notları</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Konsültasyon notları</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Not klasörünü seçin</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Not içeriği</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Hekim notu</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Model klasöründeki notlar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Notlar yazdırılamıyor</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Notları TXT olarak kaydet</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Seçilen dosya yazmak için açılamıyor</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>PDF eki</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Bu ek kaldırılsın mı? İşlem geri alınamaz!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Not klasörünü seçin</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tüm notlar</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Seçili not</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Dönüşüm</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Pivot noktası dönüşümlerini kullan</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Görünürlerden grup oluştur</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>İntraoral</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>En iyi oklüzyonu bul</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Nesne hareketi kilidi</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Nesne hareketleri zaten kilitli!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Nesne gruplama kilidi</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Nesne gruplama zaten kilitli!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Yükleme için STL dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Dosya yükleme</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Nesne dışa aktarıldı. Bir sonraki mesaj görünene kadar bilgisayarı kapatmayın.
Lütfen 1 saat içinde e-posta kutunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Yüklemeyi onayla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Lütfen &quot;%1&quot; öğesini yüklemek istediğinizi onaylayın</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Nesne adını değiştir</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Grup adını değiştir</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Nesne özellikleri</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nesne adı:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Yüzey:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Hacim:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Yüz sayısı:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Nesneyi dışa aktar</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>STL dosyaları (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>STL dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Kesme hatası</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Geometri kesilirken hata oluştu</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Ekleme hatası</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Geometri eklenirken hata oluştu</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Sinir</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Sinir çapını değiştir</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Çap:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Küçük nesneleri kaldır</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Yüz eşiği:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Nesneyi diş olarak ata</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Fantom dişleri seçin</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Nesneleri görünümlerde taşı</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Nesneyi kaldır</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Nesne rengini değiştir</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Tüm gizli nesneleri kaldır</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Nesneyi çoğalt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Nesnenin ayna kopyası</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Yalnızca maksillayı dişleriyle göster</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Yalnızca mandibulayı dişleriyle göster</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tümünü gizle</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Tüm görünür nesnelerden grup oluştur</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Grubu kaldır (nesnelerin grubunu çöz)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Grup rengini değiştir</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Grubu çoğalt</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Grubun ayna kopyası</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Nesneyi yükle</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Nesneyi tarama gövdeleriyle yükle</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>İnsertlerle delik aç</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Nesneye insert ekle</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Nesneye abutment ekle</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>İmplantlarla delik aç</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Sinir oluştur</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Sinir noktalarını ayarla</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Diş atama iletişim kutusunu sıfırla</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Nesne hareketi kilidi</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Nesne gruplama kilidi</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Nesneyi ilk temasa kadar taşı</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Fantom diş ekle</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Ataşmanları ayır</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Geçerli konumu başlangıç olarak ayarla</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Dönüşümü sıfırla</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Dönüşümü uygula</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Dönüşümü tümüne uygula</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Nesneyi böl</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Nesne bölmeyi iptal et</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Noktaları ayarla</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Yönü ters çevir</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Yüz eşiği:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>En küçük açı:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>En küçük üçgen kenarı:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Oryantasyon</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Frankfort düzlemi</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfort düzlemi:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>İki Porion noktası</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>İki Orbitale noktası</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Şu sırayla seçin:
1. Orbitale
2. Sağ Porion
3. Sol Porion
4. Orta hatta bir nokta</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Şu sırayla seçin:
1. Sağ Orbitale
2. Porion
3. Sol Orbitale
4. Orta hatta bir nokta</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Oryantasyon noktalarını seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Geçerli görünümden doğal baş pozisyonu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Ön-arka</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 - İyi interdijitasyon, Sınıf I, II veya III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Tam interdijitasyondan yarım birimden az</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - Yarım birim (tüberkül tüberküle)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Lateral açık kapanış yok</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - En az iki dişte 2 mm&apos;den büyük lateral açık kapanış</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Çapraz kapanış yok</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Çapraz kapanış eğilimi</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Çapraz kapanışta tek diş</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Çapraz kapanışta birden fazla diş</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Makas kapanışta birden fazla diş</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Orta hat</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Çakışık ve alt kesici genişliğinin dörtte birine kadar</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - Alt kesici genişliğinin dörtte biri ile yarısı arası</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Alt kesici genişliğinin yarısından fazla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Overbite yok ve açık kapanış yok</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Ölçülen overbite</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Yeni ölçüm</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Overbite sınıfı</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Alt kesicinin üçte birine kadar örtülmesi</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - Üçte bir ile üçte iki arası örtülme</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - Üçte ikiden tam diş örtülmesine kadar</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Tam diş örtülmesine eşit veya daha fazla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Ölçülen overjet</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Yeni ölçüm</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Anterior çapraz kapanış</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Çapraz kapanış yok</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - Bir veya daha fazla diş başa baş</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Çapraz kapanışta tek diş</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - Çapraz kapanışta iki diş</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Çapraz kapanışta ikiden fazla diş</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Temas noktası</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Öncesine nokta ekle</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Sonrasına nokta ekle</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 kesit</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 kesit</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 kesit</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 kesit</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Maksillada implant konumlandırma</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Mandibulada implant konumlandırma</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Panoramik eğri boyunca hacmin kesitleri</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Hacmin panoramik görüntüsü</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Dikey ortala</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Parolayı tekrarlayın</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Parola çok kısa (en az 5 karakter)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Parolalar eşleşmiyor!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Parola yanlış!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Doğum</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Yer:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Sokak</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Bina</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Tedavi</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Tedavi tamamlandı</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Tedavi başlangıcı</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Tedavi bitişi</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Model resimlerinden fotoğraf seç</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Diskten fotoğraf seç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Veliler…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Yeni hasta</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Lütfen en azından ad ve soyadı alanlarını doldurun!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Bu hastayı telefon numarası olmadan eklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Çıkışı onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Kaydetmeden çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Resim seçin</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Resim dosyaları (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Hasta: %1 %2, %3 yaş</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Resim bilgileri</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Önek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Ad ekle</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Dosya adına ön tanımlı ad eklenmesine izin ver</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tümünü iptal et</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayarlama</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Resmi kırp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Sol_Profil</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Sol_Yarı_Profil</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Önden</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Gülümseme</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Sağ_Yarı_Profil</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Sağ_Profil</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramik röntgen</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oklüzyon</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Sağ_Ağız_İçi</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Sol_Ağız_İçi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Resim çek</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Resmi dışa aktar</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Tüm resimleri dışa aktar</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Resmi kalibre et</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Resim adını ve açıklamasını değiştir</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Yatay aynala</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Resmi kırp</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlamalar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Resmi yazdır</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Sefalometri resmi oluştur</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Sefalogram olarak ayarla</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Kişisel olarak ayarla</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Ön plan</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Resim düzlemlerini sıfırla</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Kayan pencerede göster</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Resim zaten var</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Lütfen resmin adını değiştirin</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Resmi modele ekle</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Bellek hatası</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Dosya yükleme hatası</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Resim dosyaları (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Dosya yükleme hatası. Biçim tanınmıyor.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Resim silinsin mi?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Yenilere uygula</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Resim dosyaları (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Dosya kaydetme hatası</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Seçili resim</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Yazıcı başlatılamadı</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Baş</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Ayak</translation>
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
        <translation>Düzlemden düzleme ölçüm</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Birinci düzlem</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>İkinci düzlem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Ölçümleri düzleme izdüşür</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Maksilla diş ölçümlerini düzleme izdüşür</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Mandibula diş ölçümlerini düzleme izdüşür</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Ark ölçümleri</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Üst genişlik 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Üst genişlik 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Alt genişlik 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Alt genişlik 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Alt yükseklik yönü</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Üst yükseklik yönü</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Alt ark tepe noktası</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Üst ark tepe noktası</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Genişlik 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Genişlik 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Yükseklik yönü</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Ark tepe noktası</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Üst ark uzunluğu</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Alt ark uzunluğu</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Üst yükseklik</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Alt yükseklik</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Geçerli değerleri referans olarak sakla</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Fantom diş</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Yatay aynala</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Sağa döndür</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Tıbbi kartı doldur...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Doldurulmuş bölüm</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Boş bölüm</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Kısmen doldurulmuş bölüm</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Uygulanmayan bölüm</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Tıbbi kart PDF&apos;si</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Antropometrik protokol PDF&apos;si</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Sefalometri PDF&apos;si...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Tıbbi kart</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Tıbbi kartı kaydet</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>%1 dosyası var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Tıbbi kart PDF&apos;si %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Antropometrik protokolü kaydet</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Antropometrik protokol</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Protokol %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Henüz sefalometri yapılmadı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>STL içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Dosya içe aktarma seçeneklerini seçin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>3B geometriyi ortala</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>3B geometriyi ters çevir</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Ölçek:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Ölçek 0&apos;dan büyük olmalı.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Tarama gövdesi kütüphanesi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Tedarikçi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Tarama gövdesini kullan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Tarama gövdesi içe aktarma</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>İçe aktarılmaya hazır %1 tarama gövdesi bulundu</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Kütüphane içe aktarılırken hata oluştu</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 tarama gövdesi içe aktarıldı.
%2 tarama gövdesi atlandı.
%3 tarama gövdesinin üzerine yazıldı.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>İçe aktarma başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Hiçbir tarama gövdesi içe aktarılmadı.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Not ayarla</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Notu düzenle</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Resim ayarla</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>En yeni notu ayarla</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>En eski notu ayarla</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Model ayarla</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Fırça boyutu:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Yarı otomatik set-up ayarları</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Üst ark</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Alt ark</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Geçerli kontur uzunluğu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Geçerli genişlik 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Geçerli genişlik 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Geçerli yükseklik: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Geçerli uzunluk: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Braket kütüphanesi seçin</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Braketler</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Lütfen üst ark için braket seti seçin</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Lütfen alt ark için braket seti seçin</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Kullanıcı bilgileri </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Geri bildirim bilgileri </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Konu:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Bu geri bildirimi e-posta adresime de gönder</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-posta hatası</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-posta adresi hatalı. Lütfen kontrol edip yeniden girin</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Mesaj gönderildi!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Kısayolları tanımla</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Seçili işlem için kısayol:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Yeni kısayol ata</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Ata</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Yeni kısayol zaten şuna atanmış:</translation>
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
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>information</source>
        <translation>bilgi</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Yeni klavye kısayolları program yeniden başlatıldıktan sonra çalışır</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [tarih yok]</translation>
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
        <translation>Hacmin sol kesitini göster</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Hacmin ön kesitini göster</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Hacmin sağ kesitini göster</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Çakıştır</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Noktaları temizle</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Üst görünümdeki son noktayı temizle</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Alt görünümdeki son noktayı temizle</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Her parçayı ayrı ayrı çakıştır</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Ortak dönüşüm</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Cerrahi noktaları seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Dışını kes</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Üst düzlemle kes</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Alt düzlemle kes</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Dönüşümler</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>3B nesne kesme hatası</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>&apos;Arka&apos; ve &apos;ön&apos; düzlem konumlarının nesne yapısının dışında olup olmadığını kontrol edin</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Cerrahi rehber</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Hasta adı</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Müşteri referansı</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Sanal cerrahi plan türü</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Alt çene nesneleri</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Tedavi öncesi nesneler</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Tedavi sonrası nesneler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Sekmeyi yukarı taşı</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Sekmeyi aşağı taşı</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Resim çek</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Resim konumu</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Model dosyasının içinde</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Genel resim klasöründe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Oranı koru</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Toplu diş segmentasyonu modu</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Seçilmemiş dosyaları kaldır</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Hiçbirini seçme</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Eklenen dosyalar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Toplu moda dosya ekleniyor</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>İpuçlarını göster</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Tedavi planı</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Ana sorun</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Bu kişinin tedavi öncesi ortodontik hazırlığa ihtiyacı var mı?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Tanı</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Tedavi planı</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Diğer bilgiler</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Tedavi hedefi</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Tedavinin ana açıklaması</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Kullanılan braketler</translation>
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
        <translation>Randevu sıklığı</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Tedavi önerileri</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Retansiyon önerileri</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Kullanılan tıbbi cihazlar</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Cihaz süresi</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Cihaz ekle</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Cihazı kaydet</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Seçili cihazı kaldır</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Cihaz bilgisi ekle</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Lütfen cihazın adını girin</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Tel adı</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Tel süresi</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Tel ekle</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Teli kaydet</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Seçili teli kaldır</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Tel bilgisi ekle</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Lütfen telin adını girin</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Ek tedaviler</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Tedavi adı</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Tedavi süresi</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Tedavi ekle</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Tedaviyi kaydet</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Seçili tedaviyi kaldır</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Tedavi bilgisi ekle</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Lütfen tedavinin adını girin</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Tanımlı sıralar</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Çapraşıklık &lt; 4 mm için sıra ekle</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Çapraşıklık &gt; 4 mm için sıra ekle</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Lütfen doğru hafta sayısını girin</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo sürüm 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>MacOS desteği</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Tüm işlevlerde Geri al/Yinele desteği</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Diş segmentasyonu desteği</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Sanal artikülatörde değişiklikler</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Farklı temalar</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Yeni karşılaştırma görünümü</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Makro ölçüm modu değiştirildi</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Saydamlık desteği düzeltildi</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Çoklu düzlem desteği</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Yeni düzlemden düzleme ölçüm</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Kullanıcı notlarında değişiklikler</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Resim çekme özelliğinde değişiklikler</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo sürüm 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Modele resim ekleme ve resimleri kalibre etme</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Röntgen resmi kullanılarak kondil noktalarının çakıştırılması</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo sürüm 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Braketli dişlerin arklara yerleştirilmesi</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Sanal artikülatör</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo sürüm 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Maksilla veya mandibula devre dışı bırakıldığında bağlı tüm alt nesneler de devre dışı kalır</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>Tüm boyutlarda 3 tür ızgara</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo sürüm 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>PAR indeksi analizi</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3B oklüzyon</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo sürüm 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Yeni dil sürümleri ve bunların otomatik olarak işlenmesi</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Kılavuz aracı</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo sürüm 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Ark uzunluğu ölçümleri</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Cetvel (görünürlüğü ayarlanabilir)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo sürüm 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Diş saydamlığı iyileştirildi</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Oklüzogram yakınlaştırma</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Resmi görüntüle</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Resmi sefalometri olarak ayarla</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Burun yönü</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Uzunluk [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlamalar</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Yatay aynala</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> derece</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Çene hareketi</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>İnceleme</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Kondiller</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Sağ kondil etrafında döndür</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Sol kondil etrafında döndür</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Kondiller etrafında dönüş</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Sağ kondil dönüşü</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Sol kondil dönüşü</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrüzyon</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Sol eminens açısı</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Sağ eminens açısı</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Kondil noktalarını seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Hareketli nesneler</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Röntgen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Konum Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Konum Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Frontal röntgen</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Konum X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Referans noktaları</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Nokta seç</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Açma</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrüzyon</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt önden</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Sağ çiğneme</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Sol çiğneme</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Çiğneme</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Bilinmeyen inceleme</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Maksilla yüksekliği:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Mandibula yüksekliği:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Splinti başlat</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Splint oluştur</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Splinti iptal et</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Splint oluşturuluyor...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Splint oluşturma hatası</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Splint oluşturulurken hata oluştu</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Splintin dış hattı alındı. Bundan splint ağı oluşturulmaz.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Modelde splintin dış hattının noktalarına tıklayın (&quot;Nokta seç&quot; modu).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Nereye eklensin?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Kaynaklar nereye eklensin?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Ana model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Etkin model</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Geçersiz ad &quot;%1&quot;: ad, &quot;/&quot;, &quot;\&quot;, &quot;..&quot; veya kontrol karakterleri içermeyen tek bir yol parçası olmalı.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>FTP hatası: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Laboratuvarın FTP sunucusu ayarlanmamış.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>%1 yerel dosyası yazmak için açılamadı.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>%1 yerel dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>yerel dosya okunamıyor</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Yerel veya uzak dosya yolu boş.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Yerel dosya mevcut değil.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Geçici klasördeki mevcut dosya kaldırılamadı.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Dosya geçici klasöre kopyalanamadı.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>%1 dosyası sunucuda değil.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>%1 dosyası geçici klasöre yazılamadı.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Model inceleniyor. Daha fazla bilgi için Kambrio ofisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Plak siparişi beklemede. Daha fazla bilgi için Kambrio ofisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Tanınmayan hata. Daha fazla bilgi için lütfen Kambrio ofisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Lütfen hastanın tam adını girin</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Geçici klasördeki dosya kaldırılamadı.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Bekleyen bir sipariş var. Bu model için yeni bir süreç başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Sipariş zaten verildi. Daha fazla bilgi için Kambrio ofisiyle iletişime geçin</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Laboratuvar sunucusundaki şu klasörlerin adları kullanılamıyor ve atlandı: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>%1 indirmesi tamamlanmadı: %2; yerel dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>%1 indirmesi tamamlanmadı veya bozuk: %2; yerel dosya değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>İş parçacığına geometri gönderilmedi</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>PDF dosyası yazılamıyor</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Diyagram oluşturuluyor</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Geometri yüklenmedi</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Adlandırılmış matris yok</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Diş yok</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> üst - birleştirildi</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> alt - birleştirildi</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> üst - birleştirme TAMAM</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> alt - birleştirme TAMAM</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>%1 birleştirilemedi: %2 üzerindeki Boole işlemi kapalı bir ağ vermedi. Hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Birleştiriliyor</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Birleştirilecek set-up adımı yok: önce set-up&apos;ı oluşturun.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>hiç yüzü yok</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>açık kenarları bir döngü oluşturmuyor</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>%1 kenarlı açık bir sınır, karşıdan bakıldığında basit bir dış hat değil</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>açık sınırı üzerindeki bir yama çeneyi keserdi (%1 yüz)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>yamalar %1 açık kenar ve ikiden fazla yüzün paylaştığı %2 kenar bırakıyor</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>ağ oluşturulmadı</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>yeterli bellek yok</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>%1 birleştirilemedi: %2 taramasının açık sınırı birleştirme için kapatılamadı (%3). Hiçbir şey eklenmedi.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Braket %1 numaralı dişin dış yüzeyine yerleştirilemedi ve yapıştırılmadı.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Eksik diş var veya dişin tüm ölçümleri yok; bu nedenle algoritma ÇALIŞMAYACAK</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Resmi görüntüle</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>İmplant oluşturulamadı!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>İmplant yerleştirme</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>%1 numaralı dişte zaten bir implant var. Değiştirmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>sunucunun sertifikası güvenilir değil</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>sunucunun sertifikası başka bir ana bilgisayar adı için</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>sunucunun sertifikasının süresi dolmuş</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>sunucu bağlantıyı reddetti</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>sunucu zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>sunucunun ana bilgisayar adı bulunamadı</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Sunucuya ulaşılamıyor</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Sunucuya ulaşılamıyor: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>sunucu kullanılabilir bir yanıt vermedi</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>laboratuvarın sunucusu ayarlanmamış</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Mesaj gönderilemedi</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Dosya açılamadı

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>posta sunucusu ayarlanmamış</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>posta sunucusunun yanıtı: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>SMTP sunucusundan beklenmeyen yanıt:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>gönderen veya alıcı adresi kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>derece</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Uzun eksen etrafında dönüş: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Dönüş</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Resmi modele ekle</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Dosya yükleme hatası. Biçim tanınmıyor.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [tarih yok]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Bu diş</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Tek çene</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Tüm dişler</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Uygulama zaten çalışıyor!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Bir daha gösterme.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Son açılan 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Son açılan 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Son açılan 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Son açılan 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Güvenlik bölgesi güvenli değerin (%1 mm) altında ayarlandı. Kullanmanızı önermiyoruz. Yine de devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Tıbbi kart oluşturuluyor...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Diş:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>kopya</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Model analiz ediliyor...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>delikler dolduruluyor...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Braket seti oluşturuluyor...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Motion seti oluşturuluyor...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Optimize ediliyor...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Koniler ekleniyor...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Küçük nesneler kaldırılıyor...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Model dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Hekim muayenesi</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Anterior</translation>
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
        <translation>Model analizi</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>PAR indeksi</translation>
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
        <translation>kaydırma</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Rus analizi</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Simetri</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Diş yükseklikleri</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Başlangıç pozisyonu</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuel set-up</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Mercan</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Macenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Zeytin yeşili</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orkide</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Erik</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Domates</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkuaz</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Menekşe</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kontur noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Yeni nokta eklemek için kontur noktasına sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Bu noktayı kaldırmak için kontur noktasına sağ tıklayın</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Sanal artikülatör protrüzyonu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Sanal artikülatör kondiller etrafında dönüş: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Sanal artikülatör sağ kondil etrafında dönüş: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Sanal artikülatör sol kondil etrafında dönüş: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Dönüş %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Kaydırma %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Çakıştırma noktası seçmek için modele sağ tıklayın</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>%n nokta seçtiniz</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Cerrahi nokta seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Sol kondil noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Not bölgesi eklemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Sağ kondil noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Genel koordinat sistemi noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Bölünecek nesneyi seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Ölçüm noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Makro ölçüm noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Kılavuz noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Düzlem noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Simetri noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>&apos;y&apos; ekseninin aynı tarafında aynı anda birden fazla nokta seçemezsiniz</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Frez rehberi noktalarını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Çakışma algılandı</translation>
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
        <translation>Kesilmiş üst dişler</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Kesilmiş alt dişler</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Diş segmentasyonu...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturlar oluşturuluyor...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Konturlar aranıyor...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Kontur zaten oluşturuldu</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>En az 4 nokta seçin</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Diş konturu oluşturuluyor...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Frez rehberi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Frez rehberi</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Nesnede delikler açılıyor...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Nesneler kesiliyor...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Noktadan noktaya</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segment alanı</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referans noktası</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Noktadan düzleme</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Düzlemden düzleme</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maksilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibula</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Ataşman değiştirildi</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Ataşmanın değiştirilmesi mevcut plak tedavisini etkileyebilir</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up değişti</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Set-up değiştirildi. Değişiklikleri uygulamak mevcut plak verilerini kaldıracak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Bu uyarıyı bir daha gösterme</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>%1 için en fazla ataşman sayısına ulaşıldı</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n hafta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Model resimlerinden fotoğraf seç</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ORİJİNAL</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Karşılaştırma çalışması</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Çakıştırma</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>XML&apos;i farklı kaydet</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>XML oluşturuluyor...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Birinci maksilla</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Birinci mandibula</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>İkinci maksilla</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>İkinci mandibula</translation>
    </message>
</context>
</TS>

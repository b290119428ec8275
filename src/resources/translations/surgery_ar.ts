<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>خطأ في الحفظ</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>خطأ أثناء حفظ ملف PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>المؤشر الجزئي</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>المؤشر الجزئي المتوقع</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>الانحراف الجزئي</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>مؤشر الفك العلوي</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>مؤشر الفك العلوي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>انحراف الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>مؤشر الفك السفلي</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>مؤشر الفك السفلي المتوقع</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>انحراف الفك السفلي</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>المؤشر الكلي</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>المؤشر الكلي المتوقع</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>الانحراف الكلي</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>المؤشر المقيس</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>المؤشر المتوقع</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>العلوي المقيس</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>العلوي المتوقع</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>الانحراف العلوي</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>السفلي المقيس</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>السفلي المتوقع</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>الانحراف السفلي</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>النسبة الأمامية</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>مسافة الفك العلوي PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>مسافة الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>مسافة الفك العلوي CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>مسافة الفك العلوي الكلية</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>عرض أسنان الفك العلوي PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>عرض أسنان الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>عرض أسنان الفك العلوي CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>عرض أسنان الفك العلوي الكلي</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>مسافة Leeway للفك العلوي PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>مسافة Leeway للفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>مسافة Leeway للفك العلوي CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>مسافة Leeway للفك العلوي الكلية</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>إضافة / تشذيب</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>مسافة الفك السفلي PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>مسافة الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>مسافة الفك السفلي CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>مسافة الفك السفلي الكلية</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>عرض أسنان الفك السفلي PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>عرض أسنان الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>عرض أسنان الفك السفلي CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>عرض أسنان الفك السفلي الكلي</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>مسافة Leeway للفك السفلي PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>مسافة Leeway للفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>مسافة Leeway للفك السفلي CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>مسافة Leeway للفك السفلي الكلية</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>الفك العلوي S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>الفك العلوي S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>الفك العلوي S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>الفك العلوي مجموع 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>الفك العلوي S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>الفك العلوي S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>الفك العلوي S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>الفك العلوي مجموع 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>تباين الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>الفك السفلي S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>الفك السفلي S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>الفك السفلي S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>الفك السفلي مجموع 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>الفك السفلي S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>الفك السفلي S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>الفك السفلي S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>الفك السفلي مجموع 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>تباين الفك السفلي</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>مجموع القواطع العلوية</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>الفك العلوي الأمامي المقيس</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>الفك العلوي الأمامي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>الفك العلوي الأمامي الانحراف</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>الفك العلوي الخلفي المقيس</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>الفك العلوي الخلفي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>الفك العلوي الخلفي الانحراف</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>الفك السفلي الأمامي المقيس</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>الفك السفلي الأمامي المتوقع</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>الفك السفلي الأمامي الانحراف</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>الفك السفلي الخلفي المقيس</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>الفك السفلي الخلفي المتوقع</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>الفك السفلي الخلفي الانحراف</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>مجموع القواطع السفلية</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>الفك العلوي الأيمن المقيس</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>الفك العلوي الأيمن المتوقع</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>الفك العلوي الأيمن الانحراف</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>الفك العلوي الأيسر المقيس</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>الفك العلوي الأيسر المتوقع</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>الفك العلوي الأيسر الانحراف</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>الفك السفلي الأيمن المقيس</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>الفك السفلي الأيمن المتوقع</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>الفك السفلي الأيمن الانحراف</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>الفك السفلي الأيسر المقيس</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>الفك السفلي الأيسر المتوقع</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>الفك السفلي الأيسر الانحراف</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>الفك العلوي المقيس</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>الفك العلوي المتوقع</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>الفك السفلي المقيس</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>الفك السفلي المتوقع</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>مؤشر PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>حفظ التحليل بصيغة PDF باسم</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>التاريخ: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>المريض: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>يُحدَّد_في_الإعدادات</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>سهمي</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>إكليلي</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>محوري</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>تعذّر فتح ملف القياس السيفالومتري</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>يُرجى إدخال الاسم الكامل للمريض</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>لا يمكن الإنهاء. لم تُحدَّد كل النقاط</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>حفظ النتيجة</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>تعذّرت كتابة ملف النتيجة %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>ملف النموذج</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>فتح ملف النتيجة</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>هل تريد فتح ملف النتيجة؟</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>تقرير الجراحة السيفالومتري</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>زوايا</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>اختيار ملاحظة</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>ليس ملف DICOM قابلاً للقراءة</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>لا يحتوي على أي صورة</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>ينتمي إلى سلسلة أخرى</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>صورة بحجم %1 x %2 بكسل، والسلسلة بحجم %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>يُحمَّل الملف متعدد الإطارات %1 وحده</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>موضع المقطع نفسه كما في %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>رقم المثيل نفسه كما في %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>ملف واحد من المجلد مستبعد من الحجم:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n ملف من المجلد مستبعدة من الحجم:</numerusform>
            <numerusform>ملف واحد (%n) من المجلد مستبعد من الحجم:</numerusform>
            <numerusform>ملفان (%n) من المجلد مستبعدان من الحجم:</numerusform>
            <numerusform>%n ملفات من المجلد مستبعدة من الحجم:</numerusform>
            <numerusform>%n ملفًا من المجلد مستبعدة من الحجم:</numerusform>
            <numerusform>%n ملف من المجلد مستبعدة من الحجم:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  و%n ملف آخر</numerusform>
            <numerusform>  و%n ملف آخر</numerusform>
            <numerusform>  و%n ملفان آخران</numerusform>
            <numerusform>  و%n ملفات أخرى</numerusform>
            <numerusform>  و%n ملفًا آخر</numerusform>
            <numerusform>  و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>ملف واحد لا يحدد موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n ملف لا تحدد موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</numerusform>
            <numerusform>%n ملف لا يحدد موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</numerusform>
            <numerusform>%n ملفان لا يحددان موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</numerusform>
            <numerusform>%n ملفات لا تحدد موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</numerusform>
            <numerusform>%n ملفًا لا تحدد موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</numerusform>
            <numerusform>%n ملف لا تحدد موضع الصورة: رُتّبت الشرائح حسب أرقام المثيلات.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>كل الملفات تحدد موضع الصورة نفسه: رُتّبت الشرائح حسب أرقام المثيلات.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>الشرائح غير متساوية التباعد (من %1 إلى %2 mm)؛ يستخدم الحجم %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>شهادة الخادم غير موثوقة</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>شهادة الخادم تخص اسم مضيف آخر</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>انتهت صلاحية شهادة الخادم</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>رفض الخادم الاتصال</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>لم يستجب الخادم في الوقت المحدد</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>لا يوفّر الخادم اتصالًا مشفّرًا</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>ردّ الخادم ليس ردًّا من خادم FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>تعذّر تحميل مكتبة الشبكة libcurl: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>الزرعة</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>سيحتاج البحث إلى %1 خطوة حساب، أي أكثر من %2. اختر خطوات أقل أو محاور أقل.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>جارٍ البحث عن أفضل إطباق...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>جارٍ التحقق من التصادمات
بين الأسنان</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>جارٍ حساب خطوات الإعداد التقويمي...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>جارٍ التحقق من مناطق الأمان...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>تعذّرت محاذاة الدعامة المحددة: ستصبح زاوية المقطع العلوي واسعة جدًا</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>السن: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(وهمي)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>جارٍ إنشاء XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>جارٍ حساب الإطباق...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>جارٍ حساب التصادمات...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>حذف الكائن</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>الملحق</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>تعذّر على القطع إغلاق سطح القطع في كل النماذج: بقيت بعض الأجزاء مفتوحة.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>جارٍ التحقق من التصادمات بين الأسنان</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>جارٍ تقسيم الكائن...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>وسيط</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>جارٍ حساب مسافات الإعداد التقويمي</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>النقطة القاطعة</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>هل تريد حقًا حذف %1؟</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>جارٍ تحديد الحدود...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>جارٍ تقسيم الأسنان...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>جارٍ إضافة المخاريط...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>المسافة بين النقطتين %1 و%2 هي
    %3 mm في الدراسة المقارنة الأولى
    %4 mm في الدراسة المقارنة الثانية

يُرجى التحقق من تحديد النقاط بشكل صحيح</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>المسافة بين النقطتين %1 و%2 هي
    %3 mm في نموذج Mivo
    %4 mm في بيانات الحجم (ملفات DICOM)

يُرجى التحقق من تحديد النقاط بشكل صحيح</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>نقاط مشكوك فيها</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>عدد النقاط المحددة حول السن %1 هو %2 فقط؛ حدّد 4 نقاط على الأقل</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>حدود السن %1 فارغة؛ حدّد السن مرة أخرى</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>حدود السن %1 لا تمرّ بالنقاط المحددة حوله؛ انقلها إلى اللثة حول التاج</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>حدود السن %1 لا تحيط بالنقاط المحددة حوله</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>حدود السن %1 تحيط بالسن %2 أيضًا؛ حدّد نقاط السن %1 بين السنّين</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>لا يوجد تاج داخل حدود السن %1؛ حدّد النقاط حول قاعدة التاج</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>قصّ السن %1 لا ينغلق حول تاجه؛ تحقّق من حدوده</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>العلوي</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>السفلي</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>حدود السن %1 تمتد على طول طرف المسح؛ حدّدها على اللثة داخل المسح</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>تعذّر قص الفك على طول حدود السن %1؛ تحقّق من أنها تمر حول قاعدة التاج</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>أوجه &quot;%1&quot; متعارضة في اتجاهها عند %2 حافة ولا يمكن التوفيق بينها (سطح أحادي الجانب). قد تفشل عمليات القص وملء الثقوب والعمليات المنطقية هناك.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>اللثة المتبقية حيث يلتقي تجويف %1 بتجويف جاره تتقاطع مع نفسها؛ ضع نقاط %1 بين الأسنان أبعد قليلاً عن نقاط الجار</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>مسح الفك %1 يتقاطع مع نفسه عند %2، ومعه اللثة المتبقية بعد القص؛ تم قص الأسنان</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>نسخة</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>السن: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>تعذّر ملء الثقوب.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>لا توجد ذاكرة كافية لملء ثقوب هذا النموذج.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>الثقب أكبر من أن يُملأ. هل وحدات النموذج بالمليمتر؟</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>ستبقى %n حافة مفتوحة</numerusform>
            <numerusform>ستبقى حافة واحدة (%n) مفتوحة</numerusform>
            <numerusform>ستبقى حافتان (%n) مفتوحتين</numerusform>
            <numerusform>ستبقى %n حواف مفتوحة</numerusform>
            <numerusform>ستبقى %n حافةً مفتوحة</numerusform>
            <numerusform>ستبقى %n حافة مفتوحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>ستشترك أكثر من وجهين في %n حافة</numerusform>
            <numerusform>ستشترك أكثر من وجهين في حافة واحدة (%n)</numerusform>
            <numerusform>ستشترك أكثر من وجهين في حافتين (%n)</numerusform>
            <numerusform>ستشترك أكثر من وجهين في %n حواف</numerusform>
            <numerusform>ستشترك أكثر من وجهين في %n حافةً</numerusform>
            <numerusform>ستشترك أكثر من وجهين في %n حافة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>سيتقاطع السطح مع نفسه عند %n وجه</numerusform>
            <numerusform>سيتقاطع السطح مع نفسه عند وجه واحد (%n)</numerusform>
            <numerusform>سيتقاطع السطح مع نفسه عند وجهين (%n)</numerusform>
            <numerusform>سيتقاطع السطح مع نفسه عند %n أوجه</numerusform>
            <numerusform>سيتقاطع السطح مع نفسه عند %n وجهًا</numerusform>
            <numerusform>سيتقاطع السطح مع نفسه عند %n وجه</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>تعذّر ملء الثقوب: %1. تُرك النموذج كما كان.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>أي رقعة فوق إطار الثقب ستخترق النموذج</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>الثقب ذو %1 حافة عند (%2، %3، %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>تم ملء %1 من أصل %2 من الثقوب. لم يُملأ: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>تعذّر ملء الثقوب: %1 تُرك النموذج كما كان.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>الرقعة فوق إطار من %1 حافة ستغطي %2 mm²، أي أكثر من ضعف مساحة %3 mm² التي يحيط بها الإطار</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>الرقعة فوق إطار من %1 حافة ستمتد %2 mm خارج إطارها الذي يبلغ عرضه %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>لا تحتوي الدراسة على بطاقة طبية.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>لا تحتوي الدراسة على سجل للمريض.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>لا يوجد اسم ملف للبطاقة الطبية.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>لا يمكن إنشاء الملف %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>تعذّر تشغيل كاتب PDF للملف %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>تعذّر بدء الصفحة %1 من البطاقة الطبية.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>تعذّرت كتابة البطاقة الطبية إلى %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>تعذّرت كتابة البطاقة الطبية إلى %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>نسخة</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>إنشاء زرعة جديدة</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>تحرير الزرعة</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>حذف الزرعة</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>استيراد مكتبة</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>تصدير المكتبة</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>تعذّر فتح ملف المقابلة</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>تعذّر حفظ ملف المقابلة</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>خطة العلاج</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>جارٍ إنشاء كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>سيحتوي الكائن ثلاثي الأبعاد على أكثر من %1 مثلث. جرّب جودة أقل أو عتبة أعلى.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>لا يوجد حجم لإنشاء كائن ثلاثي الأبعاد منه.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>طبقات الحجم مختلفة الأحجام.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>لا توجد ذاكرة كافية. جرّب إعدادات جودة أقل.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>أُلغي إنشاء الكائن ثلاثي الأبعاد.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>لا يقع أي جزء من الحجم فوق العتبة.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>عند العتبة %1 سيكون السطح هو حدود الحجم نفسه، لا بنية داخله. اختر عتبة أعلى.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>الملف أكبر من أن يكون ملف ماكرو: %1 بايت (الحد الأقصى %2 بايت).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>لا يمكن فتح %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>ليس ملف ماكرو</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>لا يمكن الكتابة في %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>خطأ في التحميل</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>خطأ أثناء حجز الذاكرة</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>جارٍ تحميل ملف النموذج</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>خطأ أثناء تحميل ملف النموذج</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>استيراد ملفات DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>ملفات DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>الملف المحدد ليس ملف DICOM صالحًا</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>المريض: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>هل تريد استيراد كل الملفات من المجلد؟</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>عُثر على %1 ملف DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>جارٍ تحميل ملفات DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>خطأ أثناء تحميل ملف (ملفات) DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>تحذير التحميل</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 ملف تالف وقد استُبدل.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>جارٍ دمج الأسنان العلوية</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>جارٍ دمج الأسنان السفلية</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>البطاقة الطبية</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>المصففات</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>المِفصَل</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>فتح ملف المِفصَل</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>ملفات المِفصَل (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>جارٍ تحميل ملف المِفصَل</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>خطأ أثناء تحميل ملف المِفصَل</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>تعذّر دمج الفك العلوي: فشلت العملية المنطقية على %1. لم يُضَف شيء.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>تعذّر دمج الفك السفلي: فشلت العملية المنطقية على %1. لم يُضَف شيء.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>ملفات النماذج (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>لم يُعثر على أي كائنات</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>استيراد ملحق</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>اختيار السن الحامل</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>مرشّح</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>عرض الزرعة</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>اختيار ملف قياس سيفالومتري</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>ملفات القياس السيفالومتري (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>يوجد قياس سيفالومتري بهذا الاسم. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>ملف قياس سيفالومتري (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>حذف؟</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>هل تريد حذف هذا القياس السيفالومتري؟ لا يمكن التراجع عن هذا الإجراء!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>تحميل ملف دراسة</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>ملفات الدراسات (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>جارٍ تحميل ملف الدراسة</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>خطأ أثناء تحميل ملف الدراسة</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>لا يمكنك إضافة نماذج أخرى إلى هذه الحالة</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>تحميل ملف نموذج</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>خطأ في الذاكرة</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>جارٍ تحضير النماذج شبه الاحترافية...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الإعداد التقويمي</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: التقسيم التلقائي غير ممكن.
حاول تحديد حدود الأسنان يدويًا.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: اكتمل تقسيم الأسنان!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>تقسيم الأسنان دفعةً واحدة</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>تم تخطي هذه الملفات لأن ملف الإخراج الخاص بها موجود مسبقًا:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>إنشاء حاوية قرص</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>اختيار مجلد حاوية القرص المضغوط</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ملفات ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>جارٍ حفظ الدراسة</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>خطأ في الحفظ</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>خطأ أثناء حفظ ملف الدراسة</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>جارٍ إنشاء ملف ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>خطأ أثناء إنشاء ملف ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>نموذج جديد</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل النموذج.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>حفظ ملف النموذج باسم</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>ملف نموذج (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>خطأ أثناء حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>ملفات النماذج (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>جارٍ حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>حفظ الدراسة</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>سيُحفظ هذا الملف على جهازك المحلي، ولن يتغيّر على خادم Kambrio.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>تقرير دليل الحفر</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>تقرير الدليل الجراحي</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>نظرة عامة على الحالة</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>اسم المريض: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>رقم الملف: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>التغيرات العمودية (y) بالنسبة إلى مستوى فرانكفورت الأفقي</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(القيم الموجبة باتجاه التاجي)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>التغيرات السهمية (z) بالنسبة إلى المستوى الجبهي</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(القيم الموجبة باتجاه الأمام)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>التغيرات المستعرضة (x) بالنسبة إلى المستوى السهمي الناصف</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(القيم الموجبة باتجاه اليسار)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>المسافات العمودية (y) بالنسبة إلى مستوى فرانكفورت الأفقي</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>المسافات السهمية (z) بالنسبة إلى المستوى الجبهي</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>المسافات المستعرضة (x) بالنسبة إلى المستوى السهمي الناصف</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>الزرعات</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>دليل الحفر</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>خصائص الزرعة</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>يُظهر شريط أدوات خصائص الزرعة أو يخفيه</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>استيراد ملف STL للفك العلوي</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>استيراد ملف STL للفك السفلي</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>استيراد ملف STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>استيراد ملف أشعة</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>ملفات STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>جارٍ استيراد ملف STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>خطأ أثناء استيراد ملف STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>بريد المختبر</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>تم رفع النموذج، لكن لم تُرسَل رسالة إبلاغ المختبر: %1

هل تريد إعادة إرسال الرسالة؟</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>إعدادات بريد المختبر غير مكتملة</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>اسم ملف النموذج المراد رفعه</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>جارٍ تصدير ملف STL للرفع...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>رفع ملف</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>تم تصدير الكائن. لا تُطفئ الحاسوب قبل ظهور الرسالة التالية.
يُرجى التحقق من بريدك خلال الساعة القادمة</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>جارٍ رفع ملف الدراسة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>تم رفع النموذج بنجاح.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>أدخل معرّف العميل الذي تريد رفع هذا النموذج إليه: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>جارٍ رفع ملف الدراسة</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>إنشاء XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>تعليمات الاستخدام</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>إعادة ضبط واجهة البرنامج</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>استيراد قياس سيفالومتري</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>تصدير القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>حذف القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>ملف جديد</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>إغلاق ملف النموذج</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>فتح دراسة</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>فتح دراسة للمقارنة</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>تصدير الكائنات الظاهرة كلًّا على حدة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>إظهار الحجم</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>إظهار المحيط</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>إظهار المستويات</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>إظهار الحجم بجودة عالية</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>إظهار MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>إظهار الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>إظهار الإطباق</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>تحديث الإطباق</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>إظهار التصادمات</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>إظهار تماسات الإطباق</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>عرض DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>العرض البانورامي</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>ستة مناظر</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>مناظر مخصصة</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>عرض المطابقة</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>منظر واحد</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>أربعة مناظر</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>منظران</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>عرض الإطباق</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>تدوير الكائن</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>تحريك الكائن</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>تحجيم الكائن</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>تحريك نقطة الارتكاز</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>اختيار نقطة</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>منظر أمامي</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>منظر خلفي</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>منظر أيسر</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>منظر أيمن</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>منظر علوي</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>منظر سفلي</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>إعادة ضبط المنظر</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>إظهار/إخفاء كل التبويبات</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>التبويبات الافتراضية</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>تبديل يمين ويسار DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>تبديل أعلى وأسفل DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>تبديل أمام وخلف DICOM</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>إنشاء كائن ثلاثي الأبعاد من الحجم</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>قمري</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>فتح ملف نموذج للمقارنة</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>دمج الكائنات العلوية</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>دمج الكائنات السفلية</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>دمج الكائنات العلوية من المنظر</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>دمج الكائنات السفلية من المنظر</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>إخفاء القواعد</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>إخفاء الجانب الأيسر</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>إخفاء الجانب الأيمن</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>منظر منظوري</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>منظر مجسّم</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>إظهار الفك العلوي</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>إظهار الفك السفلي</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>إظهار الفكين</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>مقطع بالمستوى الحالي</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>مقطع معكوس</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>إعادة ضبط المقطع</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>قياس نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>قياس قطعة</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>قياس بنقطة مرجعية</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>التراكب الأفقي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>إسقاط على مستوى</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>طباعة القياسات</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>تحريك المستوى الحالي إلى الأمام (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي إلى الأمام (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>تحريك المستوى الحالي إلى الخلف (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي إلى الخلف (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>طباعة المنظر</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>طباعة المنظر (خلفية بيضاء)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>طباعة المنظر الأمامي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>طباعة المنظر الأيسر للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>طباعة المنظر الأيمن للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>طباعة المنظر العلوي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>طباعة المنظر السفلي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>طباعة الإطباق</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>قفل الدراسة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>منظر واحد</translation>
    </message>
    <message>
        <source>All</source>
        <translation>كل المناظر</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>فتح النموذج التالي</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>إدارة النماذج</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>رفع النموذج</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>مطابقة النماذج</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>إلغاء المطابقة</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>إعداد تقويمي شبه تلقائي</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>تحميل مكعب</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>تحميل كرة</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>تحميل شكل بيضاوي</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>تحميل شبه منحرف</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>الوضع النهائي</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>وضع البداية</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>الأقواس</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>جبيرة جراحية</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>المناظر</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>التبويبات</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;لوحات</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;سمات</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;أحجام الملحقات</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>ت&amp;حليل</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;إعدادات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>المرشّحات</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>التشميع</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>مؤشر PAR القطعة العلوية اليمنى:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>مؤشر PAR القطعة العلوية الأمامية:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>مؤشر PAR القطعة العلوية اليسرى:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>مؤشر PAR القطعة السفلية اليمنى:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>مؤشر PAR القطعة السفلية الأمامية:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>مؤشر PAR القطعة السفلية اليسرى:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>مؤشر PAR الإطباق الدهليزي الأيمن:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>مؤشر PAR التراكب الأفقي:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>مؤشر PAR التراكب العمودي:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>مؤشر PAR الخط المتوسط:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>مؤشر PAR الإطباق الدهليزي الأيسر:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>السن 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>السن 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>السن 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>السن 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>السن 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>السن 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>السن 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>السن 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>السن 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>السن 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>السن 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>السن 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>السن 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>السن 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>السن 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>السن 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>السن 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>السن 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>السن 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>السن 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>السن 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>السن 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>السن 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>السن 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>السن 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>السن 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>السن 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>السن 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>السن 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>السن 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>السن 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>السن 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>العروض الإنسية-الوحشية للأسنان:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>الارتفاعات الإنسية-الوحشية للأسنان:</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>القطعة 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>القطعة 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>القطعة 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>القطعة 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>القطعة 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>القطعة 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>القطعة 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>القطعة 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>القطعة 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>القطعة 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>القطعة 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>القطعة 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>القطعة 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>القطعة 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>القطعة 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>القطعة 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>القطعة S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>القطعة S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>القطعة S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>القطعة S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>القطعة S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>القطعة S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>القطعة S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>القطعة S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>القطعة S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>القطعة S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>القياس من 16 إلى 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>القياس من 14 إلى 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>القياس من 36 إلى 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>القياس من 34 إلى 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>قياس Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>شريط الأدوات الأول</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>شريط الأدوات الثاني</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>شريط الأدوات الثالث</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>هذا المستند مستمد من حالة مريض أُنشئت في برنامج %1 وبُنيت على معلومات أدخلها مستخدم لهذا البرنامج. يتحمّل مستخدم برنامج %1 وحده المسؤولية عن حالة المريض وعن صحة جميع المعلومات المُدخلة واكتمالها وملاءمتها. لا يُعدّ هذا المستند مشورة من %1 و/أو من الشركات التابعة له وشركائه في أي حالة خاصة أو عامة، ولا يحلّ محل تشخيص أخصائي أسنان مؤهل على النحو المناسب. ولذلك تستبعد %1 والشركات التابعة لها &amp; شركاؤها صراحةً أي مسؤولية عن الأضرار المباشرة أو التبعية أو العرضية أو غير المباشرة أو العقابية أو غيرها، الناتجة عن هذا المستند أو المتعلقة به، أو عن أي أخطاء أو نقص في المعلومات المُدخلة في برنامج %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>مرجع العميل</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>مُنشئو</translation>
    </message>
    <message>
        <source>view</source>
        <translation>منظر</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>النموذج 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>إطباق النموذج</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>قياسات النموذج</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>استبدال الكائن</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>تحديد كائن</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Roruro</source>
        <translation>Roruro</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>رقم الضمان الاجتماعي:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>المدينة:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>البلد:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>معرّف العيادة:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>المُشغّل:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>تعليق:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>تاريخ المسح:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>المريض</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>حفظ PDF باسم</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>خطأ أثناء حفظ ملف PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>جارٍ حساب التشذيب</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>تم تقديم الطلب بنجاح.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>خطأ في إنشاء الكائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>نطاق الحجم </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>لا توجد ذاكرة كافية. جرّب إعدادات جودة أقل.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>تعذّر فتح ملف الصورة المحدد</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>فتح نافذة الإدارة</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>ال&amp;حساب</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>استعادة أنواع كائنات الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>تصدير الملحقات</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>استبدال الكائن</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>تحميل كرة</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>إنشاء PDF بستة مناظر</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>استيراد قياس سيفالومتري</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>تصدير القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>حذف القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>تبديل أعلى وأسفل DICOM</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>تبديل أمام وخلف DICOM</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>إظهار MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>كشف التصادمات</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>تم بلوغ الحد الأقصى لعدد الملحقات لـ %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>بروتوكول الحفر</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>السلسلة</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>الزرعة</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>قطر الزرعة</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>ارتفاع الزرعة</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>قطر الأداة</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>الارتفاع حتى المصدّ</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>مؤشر Bolton الكلي: %1 %، المتوقع: %2 %، الانحراف: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>مؤشر Bolton الجزئي: %1 %، المتوقع: %2 %، الانحراف: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström الفك العلوي S1: %1 mm، S2: %2 mm، S3: %3 mm، S4: %4 mm، S5: %5 mm، S6: %6 mm، التباين: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström الفك السفلي S1: %1 mm، S2: %2 mm، S3: %3 mm، S4: %4 mm، S5: %5 mm، S6: %6 mm، التباين: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %، المتوقع: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn الفك العلوي المقاس %1 mm، المتوقع: %2 mm، الانحراف: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn الفك السفلي المقاس %1 mm، المتوقع: %2 mm، الانحراف: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus الفك العلوي المتوقع: %1 mm، الفك السفلي المتوقع: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus انحراف الفك العلوي: %1 mm، انحراف الفك السفلي: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich الفك العلوي المتوقع: %1 mm، الجانب الأيسر المقاس: %2 mm، انحراف الجانب الأيسر: %3 mm، الجانب الأيمن المقاس: %4 mm، انحراف الجانب الأيمن: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich الفك السفلي المتوقع: %1 mm، الجانب الأيسر المقاس: %2 mm، انحراف الجانب الأيسر: %3 mm، الجانب الأيمن المقاس: %4 mm، انحراف الجانب الأيمن: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont مجموع القواطع العلوية: %1 mm، العرض الأمامي المتوقع: %2 mm، العرض الخلفي المتوقع: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont انحراف العرض الأمامي للفك العلوي: %1 mm، انحراف العرض الخلفي: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont انحراف العرض الأمامي للفك السفلي: %1 mm، انحراف العرض الخلفي: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>النسبة الأمامية: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>مجموع مؤشر PAR:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>ملفات النماذج (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>ملفات الشبكات (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>ملفات OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>ملفات PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>ملفات VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>ملفات الصور (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>لا يظهر أي شيء من الفك العلوي: أظهر نموذجه أو أسنانه أو ملحقاته لدمجها.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>لا يظهر أي شيء من الفك السفلي: أظهر نموذجه أو أسنانه أو ملحقاته لدمجها.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>لا يوجد كائن مرئي للتصدير.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>تم استبدال نماذج مجموعة النماذج %1. تعرض المناظر مجموعة النماذج %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>افتح أولًا دراسة تحتوي على نماذج.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>عتبة السطح (من %1 إلى %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>تم الطلب</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>منجز</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>بانتظار الفحص</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>قيد الفحص</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>بانتظار تحققك</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>حساب المستخدم</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>الخادم متاح</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>فشل تسجيل الدخول!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>تم تسجيل الدخول بنجاح!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>أنت مسجّل الدخول الآن.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>رقم الطلب</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>رقم المريض</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>النماذج ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>حالة النموذج</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>آخر تعديل</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>المصففات</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>خطأ في التحديد</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>يُرجى تحديد النموذج المراد تنزيله</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>حفظ النموذج باسم</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>ملفات Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>جارٍ تنزيل النموذج</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>خطأ في التنزيل</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>لم يُنزَّل النموذج بشكل صحيح.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>نماذج المصففات</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>نموذج للقراءة فقط</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>سيُنزَّل هذا النموذج في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>لا يمكن استخدام اسم الملف هذا.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>يُرجى تحديد النموذج المراد قبوله</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>لا يمكنك قبول طلبات مقبولة مسبقًا. ارفع هذا النموذج مجددًا لبدء طلب جديد أو تواصل مع Kambrio لتسوية هذا الطلب</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الطلب</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>قبول هذا النموذج سيبدأ طلب مصففات لدى Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>هل أنت متأكد من أنك تريد القبول؟</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2؛ لم يتغيّر الملف المحلي.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>الخطوة السابقة</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>الخطوة التالية</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>العلوي</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>السفلي</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>تحرير خطوات الفك</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>اختر الصفوف التي يتقدّم فيها كل فك</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>تحرير خطوات السن</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>اختر الصفوف التي يتقدّم فيها السن المحدد</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>حساب المسافات</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>حفظ خطوات المصففات كمخطط PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>جارٍ حساب مسافات المصففات</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>حفظ ملف PDF باسم</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>الاسم والتاريخ</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>اسم الحالة:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>لم تُحمَّل أي هندسة</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>لا توجد مصففات</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>لا توجد أسنان</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>لا يوجد إعداد تقويمي</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>جارٍ حساب الخطوة %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>جارٍ حساب الخطوة العلوية %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>جارٍ حساب الخطوة السفلية %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>جارٍ حساب التشذيب لـ 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>إنشاء تقرير</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>القطعة %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>العرض %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu السفلي</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu العلوي</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>القطعة (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>الارتفاع %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>المؤشر المقيس</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>المؤشر المتوقع</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>القواطع العلوية المقيسة</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>القواطع العلوية المتوقعة</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>انحراف القواطع العلوية</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>القواطع السفلية المقيسة</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>القواطع السفلية المتوقعة</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>انحراف القواطع السفلية</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>المؤشر الجزئي</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>المؤشر الجزئي المتوقع</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>الانحراف الجزئي</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>مجموع الستة العلوية</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>الستة السفلية المتوقعة</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>زيادة الستة السفلية</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>مجموع الستة السفلية</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>الستة العلوية المتوقعة</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>زيادة الستة العلوية</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>المؤشر الكلي</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>المؤشر الكلي المتوقع</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>الانحراف الكلي</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>مجموع الاثني عشر العلوية</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>الاثنا عشر السفلية المتوقعة</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>زيادة الاثني عشر السفلية</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>مجموع الاثني عشر السفلية</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>الاثنا عشر العلوية المتوقعة</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>زيادة الاثني عشر العلوية</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>النسبة الأمامية</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>مسافة الفك العلوي PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>مسافة الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>مسافة الفك العلوي CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>مسافة الفك العلوي الكلية</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>مسافة Leeway للفك العلوي PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>مسافة Leeway للفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>مسافة Leeway للفك العلوي CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>مسافة Leeway للفك العلوي الكلية</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>إضافة / تشذيب الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>مسافة الفك السفلي PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>مسافة الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>مسافة الفك السفلي CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>مسافة الفك السفلي الكلية</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>مسافة Leeway للفك السفلي PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>مسافة Leeway للفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>مسافة Leeway للفك السفلي CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>مسافة Leeway للفك السفلي الكلية</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>إضافة / تشذيب الفك السفلي</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>عرض أسنان الفك العلوي PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>عرض أسنان الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>عرض أسنان الفك العلوي CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>العرض الكلي لأسنان الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>عرض أسنان الفك السفلي PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>عرض أسنان الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>عرض أسنان الفك السفلي CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>العرض الكلي لأسنان الفك السفلي</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>مجموع القواطع العلوية (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>الفك العلوي الأمامي المقيس</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>العرض الأمامي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>انحراف الفك العلوي الأمامي</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>الفك العلوي الخلفي المقيس</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>العرض الخلفي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>انحراف الفك العلوي الخلفي</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>الفك السفلي الأمامي المقيس</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>انحراف الفك السفلي الأمامي</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>الفك السفلي الخلفي المقيس</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>انحراف الفك السفلي الخلفي</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>الفك العلوي الأيمن المقيس</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>الفك العلوي الأيمن الانحراف</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>الفك العلوي الأيسر المقيس</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>الفك العلوي الأيسر الانحراف</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>العلوي المتوقع (يمين)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>العلوي المتوقع (يسار)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>الفك السفلي الأيمن المقيس</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>الفك السفلي الأيمن الانحراف</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>الفك السفلي الأيسر المقيس</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>الفك السفلي الأيسر الانحراف</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>السفلي المتوقع (يمين)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>السفلي المتوقع (يسار)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>مجموع القواطع السفلية</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>الفك العلوي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>انحراف الفك العلوي</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>الفك العلوي المقيس</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>الفك السفلي المتوقع</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>انحراف الفك السفلي</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>الفك السفلي المقيس</translation>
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
        <translation>الزاوية 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>الزاوية 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>الفرق 36/46 BC إلى 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>محور من الشبكة</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>محور جديد</translation>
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
        <translation>مكاني</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>على امتداد الشبكة</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>القطعة العلوية اليمنى</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>القطعة العلوية الأمامية</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>القطعة العلوية اليسرى</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>القطعة السفلية اليمنى</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>القطعة السفلية الأمامية</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>القطعة السفلية اليسرى</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>الإطباق الدهليزي الأيمن</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>التراكب الأفقي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>الخط المتوسط</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>الإطباق الدهليزي الأيسر</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي صغير جدًا&lt;/b&gt; بالنسبة إلى العرض الكلي لأسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي كبير جدًا&lt;/b&gt; بالنسبة إلى العرض الكلي لأسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي صغير جدًا&lt;/b&gt; بالنسبة إلى العرض الكلي لأسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي كبير جدًا&lt;/b&gt; بالنسبة إلى العرض الكلي لأسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي صغير جدًا&lt;/b&gt; بالنسبة إلى عرض أسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي كبير جدًا&lt;/b&gt; بالنسبة إلى عرض أسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي صغير جدًا&lt;/b&gt; بالنسبة إلى عرض أسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي كبير جدًا&lt;/b&gt; بالنسبة إلى عرض أسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>التحليل الجزئي:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>التحليل الكلي:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>لبدء التحليل، يُرجى تحديد سن في تبويب التحليل.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>القطعة (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>القطعة (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>القطعة (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>القطعة (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>القطعة (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>القطعة (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>القطعة (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>القطعة (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>القطعة (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>القطعة (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>القطعة (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>القطعة (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>القطعة (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>القطعة (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>القطعة (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>القطعة (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>القطعة (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>القطعة (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>القطعة (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>القطعة (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>القطعة (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>القطعة (33-34)</translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation>%1 مجموع S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 مجموع S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 التباين</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 المعيار</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 التفاوت المسموح</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>نتيجة التحليل</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>تقسيم شبه تلقائي</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>تقسيم يدوي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>التقسيم التلقائي غير ممكن لهذا النموذج.
حاول تحديد حدود الأسنان يدويًا.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>اختر وضع التقسيم.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>تم قص الأسنان.
 انتقل إلى «تقسيم الأسنان» لإضافة المخاريط.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>اكتمل تقسيم الأسنان!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>قياسات الحاصرات</translation>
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
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>لون الشبكة</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>قوس الفك العلوي</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>قياسات قوس الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>قوس الفك السفلي</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>قياسات قوس الفك السفلي</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>القياس النشط</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>محور التناظر</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>تناظر الفك العلوي الأيسر</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>تناظر الفك العلوي الأيمن</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>تناظر الفك السفلي الأيسر</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>تناظر الفك السفلي الأيمن</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>المستوى الأفقي النشط</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>المستوى السهمي النشط</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>المستوى الجبهي النشط</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>نقاط حدود الأسنان</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>حدود أسنان غير مكتملة</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>حدود الأسنان</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>محور السن</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>قوس الفك العلوي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>قوس الفك السفلي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>نقاط القوس ثلاثي الأبعاد 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>نقاط القوس ثلاثي الأبعاد 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>قوس الحاصرات الأصفر</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>قوس الحاصرات الأزرق</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>قوس الحاصرات الأحمر</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>الملحق</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>نقطة الضغط</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>عناصر أخرى</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>النموذج الأساسي</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>اللثة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> موافق </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> إلغاء </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> استعادة الافتراضيات </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>الفاصل العشري</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>من نظام التشغيل</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>الحجم الأقصى للصور المضافة (بالبكسل)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>عدم قص الصور</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>عدم التطبيق على صور الأشعة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>تنسيق ترقيم الأسنان:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>المسافة بين العينين في الوضع المجسّم (mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>أقصى قيمة للون الأحمر في الوضع المجسّم</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>أقصى قيمة للون السماوي في الوضع المجسّم</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>الدوران الأولي للمناظر السهمية (بالدرجات)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>خطوة الإزاحة في وضع ما بعد التموضع</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>السماح بتشغيل نسخة واحدة فقط من التطبيق</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>إظهار المسطرة</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>إظهار نظام الإحداثيات</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>تصدير القياسات والتحليلات إلى ملف XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>فرض تصدير إحصاءات الإطباق إلى ملف XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>إظهار المستويات في نهاية القياسات</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>إنشاء قطع مؤشر PAR من قياسات الأسنان</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>إظهار النماذج اللامعة</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>إظهار النصائح</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>تعيين عنصر واجهة مخصص عند البدء</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>تفعيل وضع عنصر الواجهة المخصص</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>تفعيل وضع التبويبات</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>إظهار معلومات الإصدار الجديد عند البدء</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>ارتفاع القواطع</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>خطوة الدوران (بالدرجات)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>خطوة الإزاحة (mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>مُضاعِف حركة الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>حجم مستوى القياس</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>شفافية مستوى القياس</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>حجم نقطة القياس</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>إظهار محيط الزرعة فقط</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>تحريك الزرعات وتدويرها في المنظر ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>إظهار نافذة معلومات استيراد DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>حجم المستوى</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>فتح النماذج دائمًا من المسار التالي</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  تحديد  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>استخدام عنوان التحديث</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>شبكة المستوى XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>شبكة المستوى YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>شبكة المستوى ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>إظهار الشبكة عند البدء</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>الوسم الإضافي الأول للصور</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>الوسم الإضافي الثاني للصور</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>الوسم الإضافي الثالث للصور</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>الوسم الإضافي الرابع للصور</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>الوسم الإضافي الخامس للصور</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>استخدام هذا الوسم</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>مضيف FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>منفذ FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>مستخدم FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>كلمة مرور FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>السماح باستخدام FTP غير المشفّر عندما لا يدعم الخادم TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>تحذير: بدون TLS تنتقل كلمة مرور FTP وأسماء المرضى والدراسات دون تشفير ويمكن قراءتها أثناء النقل.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>إدارة مجلدات FTP للمختبر</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>مضيف خدمة المختبر</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>مضيف SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>مستخدم SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>كلمة مرور SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>صندوق بريد الطلبات</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>مضيف التحديثات</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>صندوق بريد الملاحظات</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>مضيف SMTP للملاحظات</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>كلمة مرور SMTP للملاحظات</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>شهادات النظام فقط</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>جهة إصدار شهادات المختبر</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>الشهادات (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>لا يمكن قراءة أي شهادة من هذا الملف؛ لن يُوثق به.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n شهادة موثوقة إضافةً إلى شهادات النظام.</numerusform>
            <numerusform>%n شهادة موثوقة إضافةً إلى شهادات النظام.</numerusform>
            <numerusform>%n شهادتان موثوقتان إضافةً إلى شهادات النظام.</numerusform>
            <numerusform>%n شهادات موثوقة إضافةً إلى شهادات النظام.</numerusform>
            <numerusform>%n شهادة موثوقة إضافةً إلى شهادات النظام.</numerusform>
            <numerusform>%n شهادة موثوقة إضافةً إلى شهادات النظام.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>المختبر</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>العظم </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>أقواس الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>أقواس الفك السفلي</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>اختيار أيقونة للوسم</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>منطقة الأمان مضبوطة على أقل من القيمة الآمنة (%1 mm). لا ننصح باستخدامها. هل ما زلت تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>لتطبيق الإعدادات يُرجى إعادة تشغيل التطبيق</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>قيم الأسنان</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>أشكال القوس</translation>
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
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>ملفات الصور (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>إظهار الحاصرات</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>إظهار الأقواس</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>حساب بداية الأقواس ونهايتها</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>شكل القوس</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>بداية القص</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>نهاية القص</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>المقياس X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>المقياس Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>الدوران X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>الدوران Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>الدوران Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>الموضع X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>الموضع Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>الموضع Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>إزاحة النقطة الوسطى</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>إظهار Bolton</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>طول القوس</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>عروض الأسنان</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>العرض 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>العرض 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(غير محدد)</translation>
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
        <translation>تبدأ الأقواس وتنتهي بالفعل عند نقاط التماس الخارجية للأسنان (أو لا يملك أي سن نقطتي التماس كلتيهما): لم يتغيّر شيء.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>تحريك المِفصَل الافتراضي</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>الدفع الأمامي</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>الدوران حول اللقمتين</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>الدوران حول اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>الدوران حول اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>فحص المِفصَل</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>ذهابًا وإيابًا</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>حساب الإطباق</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>القيمة الدنيا</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>القيمة القصوى</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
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
        <translation>درجة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>تحرير الملحق</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>اختيار الملحق</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>غائر</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>اختيار النوع</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>اختيار الشكل</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>اختيار الحجم</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>دهليزي</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>لساني</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>السماح بالحركة الحرة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>قياسات الحاصرات</translation>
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
        <translation>موضع الحاصرة</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>خطوة التحريك:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>خطوة الدوران:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>تدوير باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>تدوير عكس عقارب الساعة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>مجموعة الحاصرات</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>اختيار مجموعة الحاصرات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>إزالة الحاصرات</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>نسخ المواضع من...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>تدوير النموذج تلقائيًا</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>الحاصرة</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>المكتبة:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>الحاصرة:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>العزم (Torque):</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>استخدام الحاصرة</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>المسافة إلى الحافة:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>المسافة إلى السابق:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>تفعيل الضبط الدقيق</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>موضع المقطع:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>مسافة الحافة:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>للداخل</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>للخارج</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>قياسات الحاصرات</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>قبول مع الأسلاك</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>قبول الكل</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>قبول الحاصرات العلوية</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>قبول الحاصرات السفلية</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>الحاصرات على الأسلاك</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>وضع على السلك مع التحقق من التصادمات</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>وضع على السلك مع إعادة ضبط المواضع</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>قائمة الحاصرات المستخدمة</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>قائمة الكتالوج</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>إرسال النموذج إلى الخادم!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>إنشاء XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>إلغاء القبول</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>إيقاف الضبط الدقيق</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>إلغاء قبول الحاصرات العلوية</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>إلغاء قبول الحاصرات السفلية</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (يمين)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (يسار)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>مكتبات حاصرات الأسنان غير مثبتة. لهذا السبب لن تعمل IPA.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>لا توجد قياسات للأسنان. لهذا السبب لن تعمل IPA.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>اختيار مجموعة الحاصرات لـ:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>استبدال الحاصرة على:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>موضع الحاصرة: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>حفظ XML الحاصرات باسم</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>ملفات XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>لا يمكن وضع الحاصرات على السلك السفلي لأن هذا السلك غير مسموح به</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>لا يمكن وضع الحاصرات على السلك العلوي لأن هذا السلك غير مسموح به</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>لا يمكن وضع الحاصرات على الأسلاك لأن هذه الأسلاك غير مسموح بها</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>لا يمكن وضع الحاصرات على السلك</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>جارٍ التحقق من التصادمات بين الأسنان</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>نسخ المواضع</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>نسخ من:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>الحاصرة المستخدمة في هذه الحالة:</translation>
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
        <translation>نتائج القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>المتوقع</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>التشخيص</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>النتائج إلى ملف</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>إعادة ضبط كل النقاط</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>إظهار أسماء النقاط</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>إظهار صورة المساعدة</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>رسم الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>مسح الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>خط مساعد</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>حجم النقطة</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>حجم التسمية</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>إعادة ضبط التعديلات</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>الخطوط المساعدة</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>التحريك على امتداد الخط المساعد</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>التتبّع</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>للمقارنة</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>مقارنة القيم</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>تقرير الجراحة</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>المقارنة</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>اختر نقطة المعايرة الأولى</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>اختر نقطة المعايرة الثانية</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>تغيير اسم الخط</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>جارٍ إنشاء القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>تحرير القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>لا يمكن إجراء القياس السيفالومتري دون تعيين صورة سيفالومترية.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>هل تريد معايرة الصورة؟ بدون معايرة لن تتوفر النتائج الخطية للتحليل</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>هل تريد استبدال القياس السيفالومتري الحالي الذي أُجري على هذه الصورة؟</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>خطأ في الملف</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>تعذّر تحميل ملف القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>تعذّر تحميل القياس السيفالومتري بسبب ملف XML غير صالح</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>م</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>المعيار</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>الانحراف المعياري</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>هل تريد إضافة صورة النتائج؟</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>أدخل اسم الصورة:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>الصورة السيفالومترية غير محددة</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>لا يمكن الإنهاء. لم تُحدَّد كل النقاط</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>لا توجد صور في مجموعة النماذج هذه. صورة الأشعة السيفالومترية موجودة في مجموعة النماذج %1: اختر تلك المجموعة لتتبّعها.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>لا توجد صور في مجموعة النماذج هذه. الصور موجودة في مجموعة النماذج %1: اختر تلك المجموعة، أو أضف صورة الأشعة إلى هذه المجموعة في لوحة الصور.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>لا توجد صور في مجموعة النماذج هذه. أضف صورة الأشعة في لوحة الصور أولاً.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>اختر النقطة الأولى</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>اختر النقطة الثانية</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>اختر نوع الدالة</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>المسافة نقطة-نقطة</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>المسافة نقطة-خط</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>المسافة خط-خط</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>زاوية بثلاث نقاط</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>زاوية بخطين</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>المسافة نقطة-نقطة على مستوى</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>مسافة بإشارة نقطة-نقطة على مستوى مع نقطة مرجعية</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>زاوية بإشارة بثلاث نقاط</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>مسافة بإشارة من نقطة إلى خط</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>الفرق في طول المقاطع</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>مجموع الدوال</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>اسم النقطة</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>إسقاط النقطة على الخط</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>نقطة المنتصف</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>خط متقاطع</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>تدوير النقطة</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>إخفاء هذه النقطة</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>إضافة نقطة</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>حفظ النقطة</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>حذف النقطة المحددة</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>اسم الخط:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>عمودي على النقطة الأولى</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>عدم إنهاء الخط عند النقطة الأولى</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>عمودي على النقطة الثانية</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>عدم إنهاء الخط عند النقطة الثانية</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>موازٍ لـ X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>موازٍ لـ Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>إخفاء هذا الخط</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>إضافة خط</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>حفظ الخط</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>حذف الخط المحدد</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>اسم الدالة</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>اختر الوسيط الأول</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>اختر الوسيط الثاني</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>اختر الوسيط الثالث</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>اختر الوسيط الرابع</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>القيمة المعيارية</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>الانحراف المعياري</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>اتجاه الزاوية القائمة</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>إضافة دالة</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>حفظ الدالة</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>حذف الدالة المحددة</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>إظهار كل النقاط</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>إضافة صورة مساعدة</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>قائمة النقاط:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>النقطة السابقة</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>النقطة التالية</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>تحرير اسم التحليل</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>تحرير النقاط</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>تحرير الخطوط</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>تحرير الدوال</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>تحرير صور المساعدة</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>الافتراضي الأيمن</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>الافتراضي الأيسر</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>الافتراضي الروسي</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>ملفات الصور (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>حفظ XML القياس السيفالومتري باسم</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>ملفات XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>اختيار نقطة</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>اختيار خط</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>اختيار دالة</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>لم يُختر نوع الدالة</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>خطأ في حفظ الدالة</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>لا يمكن أن تكون وسائط الدالة متطابقة</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>لم تُختر وسائط الدالة</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>خطأ في إضافة الدالة</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>اسم الدالة فارغ</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>رمز الدالة فارغ</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>اسم الدالة موجود مسبقًا</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>رمز الدالة موجود مسبقًا</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>انحراف الدالة معرّف بشكل خاطئ. يجب أن يكون رقمًا مختلفًا عن 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>حفظ الدالة كدالة جديدة</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>اختر النقطة المراد إسقاطها</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>اختر الخط المراد الإسقاط عليه</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>اختر النقطة المراد تدويرها</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>اختر النقطة المركزية</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>اختر مركز الدوران</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>اختر النقطة المراد تدويرها</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>اختر الخط المراد الإسقاط عليه</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>اختر النقطة المراد إسقاطها</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>اختر النقطة الأولى لنقطة المنتصف</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>اختر النقطة الثانية لنقطة المنتصف</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>اختر الخط المتقاطع الأول</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>اختر الخط المتقاطع الثاني</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>لا يمكن أن تكون الخطوط متطابقة</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>خطأ في إضافة النقطة</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>اسم النقطة فارغ</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>رمز النقطة فارغ</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>اسم النقطة موجود مسبقًا</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>رمز النقطة موجود مسبقًا</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>حفظ النقطة كنقطة جديدة</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>خطأ في حذف النقطة</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>النقطة مستخدمة في دالة!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>خطأ في إضافة الخط</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>يُرجى تحديد نقاط الخط</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>يجب أن تكون نقاط الخط مختلفة</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>اسم الخط فارغ</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>رمز الخط فارغ</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>رمز الخط موجود مسبقًا</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>يوجد خط يحتوي هذه النقاط مسبقًا: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>حفظ الخط كخط جديد</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>اسم الخط موجود مسبقًا</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>اختيار النماذج للمطابقة</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>النموذج الأول</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>النموذج الثاني</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>حساب العميل</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>الاسم الثاني</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>لاحقة الرمز</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>الاسم المعروض</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>الملحقات</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>الحاصرات</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>إخفاء اللثة</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>الأقواس</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>الحاصرات على الأسلاك</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>السن المحدد فقط</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>الحدود فقط</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>تحديث الإطباق</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>نقطة الارتكاز الثانية</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>تقييد الحركة</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>تحميل ملحق سلبي</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>ملحق من الكتالوج</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>إخفاء الملحقات</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>إخفاء الملحقات السلبية</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>إخفاء الملحقات الأخرى</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>التصادمات</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>الاختراق</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>ابدأ التقسيم: يُحلَّل النموذج ثم تختار الوضع.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>الفك السفلي: حدّد أربع نقاط على الأقل حول كل سن سفلي، ثم اضغط التالي.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>الفك العلوي: تحقّق من الحدود؛ أنشئ الحدود الناقصة أو حدّدها من جديد.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>الفك السفلي: تحقّق من الحدود؛ أنشئ الحدود الناقصة أو حدّدها من جديد.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>الفك العلوي: اضبط مخروط كل سن.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>الفك السفلي: اضبط مخروط كل سن.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>تم قص الأسنان. اضغط التالي لتحضير الإعداد التقويمي.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>الفك العلوي: حدّد سنًا وحدّد أربع نقاط على الأقل حوله؛ ثم السن التالي. اضغط التالي عند الانتهاء.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>إلغاء التقسيم</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>الحدود</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>حدّد سنًا في الأعلى، ثم انقر بالزر الأيمن على أربع نقاط على الأقل على اللثة حوله. يمكن سحب النقطة بزر الفأرة الأيسر.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>إضافة نقطة</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>حذف النقطة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>حذف الحدود</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>السحب</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>نقاط الحدود التي تتبع النقطة المسحوبة على كل جانب</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>إنشاء حدود</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>قبول الحدود</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>إيجاد الحدود</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>حجم المخروط</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>دوران المخروط</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الإعداد التقويمي</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>لتغيير محور السن يُرجى تحديد السن في تبويب الحدود.
ثم أضف المخاريط.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>لبدء تحديد الحدود يُرجى تحديد سن في تبويب الحدود.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>لتغيير محور السن يُرجى تحديد السن في تبويب الحدود.
ثم قص الأسنان.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>إنشاء المصففات</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>خطوات المصففات من الوضع الأولي إلى الوضع النهائي</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>إنشاء عبر المواضع</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>خطوات المصففات عبر كل موضع بين الوضع الأولي والنهائي</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>الخطوات المطلوبة</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>أكبر حركة بين خطوتين مطلوبتين</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>أكبر دوران بين خطوتين مطلوبتين</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>حساب الخطوات</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>الخطوة المطلوبة السابقة</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>الخطوة المطلوبة التالية</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>استيراد ملحق</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>اختيار السن الحامل</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>ملفات النماذج (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>لم يُعثر على أي كائنات</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>لا يمكن وضع الحاصرات على السلك</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>لا يمكن وضع الحاصرات على السلك السفلي لأن هذا السلك غير مسموح به</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>لا يمكن وضع الحاصرات على السلك العلوي لأن هذا السلك غير مسموح به</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>لا يمكن وضع الحاصرات على الأسلاك لأن هذه الأسلاك غير مسموح بها</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>فشل تقسيم الأسنان!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>لا توجد حدود</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>يُرجى تحديد حدود سن واحد على الأقل</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>يُرجى التحقق من الحدود على: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>جارٍ حساب مسافات الإعداد التقويمي</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>يُرجى تحديد نقاط أكثر.
فشل إنشاء الحدود! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>تم قبول كل الحدود!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>كل الحدود جاهزة!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>أنشئ حدود سن واحد على الأقل</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>لن يكون تحديد حدود أخرى ممكنًا بعد قبول الحدود الحالية!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>إيجاد الحدود غير ممكن لهذا النموذج.
جرّب الوضع اليدوي.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>اكتمل إيجاد الحدود!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>اكتمل تقسيم الأسنان!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>المحدد: لا شيء</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>المواضع</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>الوضع الأولي</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>الوضع النهائي</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>خطوة السن المحدد</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>إضافة موضع</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>موضع جديد من الأسنان بوضعها الحالي</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>إعداد تقويمي من القوس</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>إعداد تقويمي من الحاصرات</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>إعداد تقويمي من القوس ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>المسافات بين الأسنان</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>المحدد</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>الفكّان</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>الأدنى [mm]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>الأقصى [mm]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>الدوران [°]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>خطوات المصففات</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>أقصى حركة [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>أقصى دوران [°]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>الفك العلوي فقط</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>الفك السفلي فقط</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>إظهار المنحنيات</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>المنحنيات في النطاق العام</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>محاكاة الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>موضع السن من الإعداد التقويمي</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>موضع السن من النموذج</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>المحدد: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>صورة فوق الإعداد التقويمي</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>قناع...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>أقرب</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>أبعد</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>أكبر</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>أصغر</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>الإمالة مع المنظر</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>انقر بالزر الأيمن لوضع نقطة. انقر بالزر الأيسر على النقطة واسحبها لتحريكها.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>التكبير والتصغير بعجلة الفأرة</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>إعادة ضبط النقاط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>نسخ التخطيط</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>تغيير اسم التخطيط</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>الفك العلوي فقط: %1 خطوات</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>الفك السفلي فقط: %1 خطوات</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>كلاهما: %1 خطوات</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>الوضع الأولي العلوي</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>الوضع الأولي السفلي</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>وضع المصفف العلوي - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>وضع المصفف السفلي - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>لا يتحرك أي سن بين الوضع الأولي والوضع النهائي: لا توجد خطوات مصففات لإنشائها. اختر الوضع النهائي للإعداد التقويمي أولًا.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>ملاحظة: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>تعيين ملاحظة</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>تعيين صورة</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>تعيين أحدث ملاحظة</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>تعيين أقدم ملاحظة</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>تعيين نموذج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>إضافة نقطة بانورامية</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>إنشاء منظر بانورامي</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>حذف النقطة</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>إضافة نقطة قبل</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>إضافة نقطة بعد</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>حذف كل النقاط</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>حذف نقطة العصب</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>إضافة نقطة عصب قبل</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>إضافة نقطة عصب بعد</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 مناظر</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 مناظر</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>ملاءمة المنظر</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>لم يُحمَّل أي حجم</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>التشخيص بواسطة:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>إذا انتهى نمو المريض</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>التشخيص - ضبط موضع القواطع وانتظار البلوغ</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>مشكلات العضة</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>أمامي-خلفي</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>مستعرض</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>نوع العيب</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>الصنف الأول</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>الصنف الثاني، القسم 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>الصنف الثاني، القسم 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>الصنف الثالث</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>هيكلي</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>سني</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>عضة معكوسة</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>التراكب الأفقي</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>عدم التناظر</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>عدم تناظر هيكلي</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>عدم تناظر سني</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>عضة مفتوحة</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>عضة معكوسة أمامية/خلفية</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>عضة مفتوحة أمامية</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>وجود أسنان لبنية</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>بزوغ منتبذ</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>أسنان زائدة</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>تأخر بزوغ الأسنان</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>التصاق الأرحاء اللبنية</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>فرجة سنية</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>تبادل موضع الأسنان</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>اضطراب البزوغ الأولي</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>انزياح الأسنان الرضّي</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>غياب أسنان دائمة</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>ازدحام</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>الحاصرات فقط</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>إضافي</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>عيب هيكلي</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>عيب سني</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>المشكلات</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>بالغ</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>العيب</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>مرض مرافق</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>العلاج التقويمي</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>علاج</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>أجهزة إضافية</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>بدون علاج</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>علاج تقويمي/لثوي/تعويضي/زرعات</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>العلاج الجراحي ضروري</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>العلاج التقويمي (تمويه)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>طفل</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>انتهاء النمو</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>أمراض مرافقة</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>أجهزة إضافية</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>فعالية العلاج</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>العلاج التقويمي الوظيفي</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>مشكلة نمو</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>علاج تمهيدي</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>المراقبة ثم العلاج</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>فك ضيق</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>لا تأثير تقويمي وظيفي</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>عمر المريض</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>العمر &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>العمر 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>العمر &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>الصنف 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>أثناء البلوغ</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>بعد البلوغ</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>تمويه</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>الصنف 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>تصحيح العضة المعكوسة الأمامية</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx أو Mn</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>العمر &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>العمر &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>هل العيب موجود في العائلة</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>العيب موجود في العائلة</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>لا يوجد عيب في العائلة</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>وجه قصير / وجه طويل</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>علاج </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>البلوغ</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>المريض</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>بالغ</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>طفل</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>انتهى نمو المريض</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>أمراض مرافقة (مثل أمراض اللثة، المفصل الصدغي الفكي، فقد أسنان كثيرة، غيرها) تتطلب علاجًا متخصصًا</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>النمو يؤثر في نتائج العلاج</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>الجراحة ضرورية</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>العلاج التقويمي مع أجهزة إضافية (تمويه)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>العلاج التقويمي الوظيفي ضروري</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>النمو يُصعّب العلاج</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>يُوصى بعلاج أولي / محدود</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>المراقبة ثم العلاج التقويمي</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>المراقبة ثم العلاج التقويمي (ربما تمويه)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>عيوب الصنف 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>عيوب الصنف 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>تراكب عمودي/وجه قصير، عضة مفتوحة/وجه طويل</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>التأثير التقويمي الوظيفي ضروري</translation>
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
        <translation>يخص العيب:</translation>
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
        <translation>هل كان لدى أحد في العائلة عيب مشابه؟</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>المريض في مرحلة البلوغ</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>مرّ بالبلوغ</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>هل التمويه ممكن؟</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>هل المريض قبل البلوغ أو في بدايته؟</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>قناع الوجه</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>صفائح Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>السوابق</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>تمويه</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>العمر: &lt; 11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>صفيحة متحركة</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>العمر: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>زرعات حنكية</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>العمر: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>العمر غير حاسم</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>علاج</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>بدون علاج</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>بدون علاج بالأجهزة</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>بدون علاج حاليًا</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>التشخيص - انتظار البلوغ</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>التشخيص - الجراحة</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>التشخيص - علاج تمويهي</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>التشخيص - علاج لتصحيح العضة المعكوسة الأمامية</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>الدراسة السريرية</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. النطق</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. تناسب الوجه</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. الابتسامة اللثوية</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. أثناء الابتسامة</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. الممرات الدهليزية المظلمة</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. مدى حركة الفك السفلي</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. تناسب الأسنان</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. بنية اللثة</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. نظافة الفم</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. التنظيف الاحترافي</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. العلاج الطبي اللازم</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. الالتهابات</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. ملاحظات أخرى</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. الأشعة</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. الالتهاب</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>الصورة البانورامية</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>الصورة السيفالومترية</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>أشعة الأسنان</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>المفاصل الصدغية الفكية</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>عند الإغلاق</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>عند الفتح</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>التصوير المقطعي الحجمي</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>غير طبيعي</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>النطق طبيعي</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>النطق غير طبيعي</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. هل تغطي الشفة القواطع العلوية بشكل مفرط أثناء الابتسامة؟</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>ضمن المعدل الطبيعي</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>محدود</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>اللثة طبيعية</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>اللثة غير طبيعية</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - سيئ</translation>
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
        <translation>5 - جيد</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. هل يلزم تنظيف احترافي؟</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>التهاب اللثة</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>التهاب دواعم السن</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. ملاحظات أخرى؟</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>دليل الحفر</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>معلومات المريض</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>أنشأتُ المنحنى البانورامي</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>زرعات الفك العلوي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>دليل الحفر</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>اختيار المنطقة</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>ارتفاع إضافي</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>مع الجُلَب</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>قاعدة مصمتة</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>الإدخالات</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>قطر الإدخال</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>ارتفاع الإدخال حتى المصدّ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>الزرعات</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>الدعامات</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>الجُلَب</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>لاحظنا ما يلي:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>لم تُنشأ الأعصاب</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>الأعصاب مخفية</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>الزرعات مخفية</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>هل ما زلت تريد إنشاء دليل الحفر؟</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>إنشاء دليل الحفر</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>جارٍ التحقق من مناطق الأمان</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>يُرجى التحقق من المسافة بين</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>خطأ أثناء إنشاء دليل الحفر</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>حدثت مشكلة أثناء إنشاء بعض أجزاء دليل الحفر</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>المقابلة - للقراءة فقط</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>تاريخ المقابلة:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>تصدير القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>إدارة FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>أدوات FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>الرمز الشريطي</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>تحديث المجلد الرئيسي</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>حظر ملف النموذج</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>حظر ملف النموذج وتنزيله</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>إلغاء حظر ملف النموذج المحدد</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>حذف هذا الملف</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>اسم المجلد: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>حفظ الملف باسم</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>جارٍ تنزيل النموذج</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>فتح النموذج</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>هل تريد فتح النموذج الذي تم تنزيله؟</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>محظور على العميل</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>أُرسل إلى العميل للتحقق</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>أرسله العميل</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>قبله العميل</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>النهاية:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>محدد مسبقًا:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>النطاق الكامل</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>العظم</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>المجاري الهوائية</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>إنشاء كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>الأقنعة</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>إنشاء قناع</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>إنشاء قناع فارغ</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>إضافة نقاط للقناع</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>إزالة نقاط من القناع</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>حجم الفرشاة:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>حذف القناع</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>بدون قناع</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>نطاق الحجم </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>جارٍ إنشاء كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>لا توجد ذاكرة كافية. جرّب إعدادات جودة أقل.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>خطأ في إنشاء الكائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>لا توجد ذاكرة كافية. هل تريد مسح سجل التراجع والمحاولة مجددًا؟</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>تغيير اسم القناع</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>أداة أفضل إطباق</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>إيجاد أفضل إطباق للكائن</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>الإزاحة على المحور X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>الإزاحة على المحور Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>الإزاحة على المحور Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>الدوران حول المحور X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>الدوران حول المحور Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>الدوران حول المحور Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>استخدام الإزاحة في الحسابات</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>حجم الخطوة (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>استخدام الدوران في الحسابات</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>حجم الخطوة (بالدرجات)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>خطوات الحساب المطلوبة: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>تعيين ملاحظة</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>تعيين صورة</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>تعيين أحدث ملاحظة</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>تعيين أقدم ملاحظة</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>تعيين الحد الأدنى لمسافة السن</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>تعيين التشذيب الإنسي للسن</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>تعيين التشذيب الوحشي للسن</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>تعيين الحد الأدنى لمسافة السن</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>المسافة:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>تعيين التشذيب الوحشي للسن (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>التشذيب:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>تعيين التشذيب الإنسي للسن (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>تعيين نموذج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>مستويات الشبكة</translation>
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
        <translation>الموضع (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>الدوران (بالدرجات)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>الأوصياء</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>نوع بطاقة الهوية</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>رقم بطاقة الهوية</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>خروج دون حفظ</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>إضافة وصي جديد</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>تأكيد الخروج</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>هل أنت متأكد من أنك تريد الخروج دون حفظ؟</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>بطاقة الهوية</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>رخصة القيادة</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>جواز السفر</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>الاسم الأول: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>اسم العائلة: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>نوع بطاقة الهوية: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>أي نوع؟: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>رقم بطاقة الهوية: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>رقم الهاتف: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>البريد الإلكتروني: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>ملء النموذج</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>يُرجى ملء الحقول المطلوبة</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>خطأ في البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>البريد الإلكتروني غير صحيح. يُرجى التحقق منه وإدخاله مجددًا</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>حقل فارغ</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>هل تريد إضافة الوصي دون بريد إلكتروني؟</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>فتح ملفات DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>تحميل ملف نموذج</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>إزالة القواعد</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>إزالة الكائنات المخفية</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>الإطباق</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>تقسيم الكائن</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>افتح سلسلة CBCT واضبط نافذة الصورة.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>اضبط نافذة الحجم بحيث يظهر العظم.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 العظم</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>حمّل نماذج الفكين ووجّهها.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 النماذج</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>أظهر فكًا واحدًا واحذف الكائنات التي لا تحتاجها.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 الكائنات</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>حدّد خطًا حول النموذج واقطع قاعدته.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 القواعد</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>تحقّق من النماذج في المناظر الأربعة.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 المناظر</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>تحقّق من إطباق النماذج.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 الإطباق</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>ضع النماذج فوق حجم CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 المطابقة</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>قسّم الكائنات إلى أجزائها.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 التقسيم</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>صندوق التناسق</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>كيف تريد إضافة نموذج جديد؟</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>إضافة النموذج ثلاثي الأبعاد فقط</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>دمجه مع نموذج آخر</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>قطر الزرعة</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>طول الزرعة</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>زاوية الدعامة</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>دوران الدعامة</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>الارتفاع اللثوي</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>ارتفاع التاج</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>الدعامة المرجعية</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>محاذاة الدعامة</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>أسطوانتان</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>جلبة توجيه بأسطوانتين</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>المسافة بين الأسطوانتين</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>القطر الداخلي للجلبة</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>طول الجلبة</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>دوران الجلبة</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>ارتفاع الجلبة فوق الزرعة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>حذف الزرعة</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>تصدير أجزاء الدليل</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>غير مقفل</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>هل أنت متأكد من أنك تريد حذف الزرعة المحددة؟</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>جارٍ التحقق من مناطق الأمان</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>يُرجى التحقق من المسافة بين</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>مجلد الرفع %1 غير موجود أو لا تمكن الكتابة فيه.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>الكائنات المُصدَّرة: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>رفع ملف</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>تم تصدير الكائنات. لا تُطفئ الحاسوب قبل ظهور الرسالة التالية.
يُرجى التحقق من بريدك خلال الساعة القادمة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>تتبّع الزرعة المحددة</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>الإزاحة على امتداد الزرعة</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>منشئ الزرعات</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>الزرعة</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>إظهار كل الطبقات</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>طبقة الزرعة</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>عدد المقاطع</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>إزاحة الطبقة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>يُرجى إدخال اسم الشركة المصنّعة.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>يُرجى إدخال اسم الخط.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>يُرجى إدخال اسم الزرعة.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>الزرعة &apos;%1 - %2 - %3&apos; موجودة مسبقًا في مكتبة الزرعات!
يُرجى تغيير اسم الزرعة.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>يجب أن تحتوي الزرعة على مقطع واحد على الأقل.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>رسم الزرعة</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>الارتفاع الكلي</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>التشميع</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>إضافة تشميع</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>استخدام الزرعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>حذف الزرعة</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>هل أنت متأكد من حذف الزرعة المحددة؟</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>تم استيراد %1 زرعة. تم تخطي %2 زرعة. تم استبدال %3 زرعة.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>استيراد مكتبة</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>مكتبة الزرعات (*.il);;مكتبة الزرعات (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>اكتمل الاستيراد بنجاح</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>استيراد الزرعات</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>لم تُستورد أي زرعات.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>خطأ أثناء استيراد المكتبة</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>عُثر على %1 زرعة جاهزة للاستيراد</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>تصدير مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>تصدير الزرعات المحددة فقط [نعم] أم تصدير كل الزرعات [لا]؟</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>مكتبة الزرعات (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>خطأ أثناء تصدير المكتبة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>قفل الزرعات</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>حماية زرعات النموذج من التحريك بكلمة مرور</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>الزرعات</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>الدعامات</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>الإدخالات</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>الجُلَب</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>مناطق الأمان</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>حذف الزرعة</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>قفل / إلغاء قفل الحركة</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>تعيين كفك علوي</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>تعيين كفك سفلي</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>تعيين كزرعة مرجعية</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>محاذاة مع الزرعة المرجعية</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>تعيين كدعامة مرجعية</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>محاذاة الدعامة مع الدعامة المرجعية</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>مرجعي</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>قفل الزرعات</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>الزرعات مقفلة مسبقًا!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>ستُضاف أجسام المسح التي عُثر عليها إلى مكتبة أجسام المسح وستُحذف ملفاتها من مجلد البيانات. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>زرعة أضيق</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>زرعة أعرض</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>زرعة أقصر</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>زرعة أطول</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>تضييق</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>تقصير</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>إطالة</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>تحرير الزرعة</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>تصدير الإدخالات والجُلَب</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>استبدال الزرعة</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>استيراد الزرعة إلى المكتبة</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>إضافة جسم مسح</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>حذف جسم المسح</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>إظهار الدعامات</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>الارتفاع اللثوي</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>ارتفاع التاج</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>جسم المسح</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>إظهار أجسام المسح</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>فشل إنشاء الزرعة!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>توجد زرعة بهذا الاسم. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>ملفات STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>حفظ الإدخال باسم</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>حفظ الجلبة باسم</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>تعذّرت كتابة الملف %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>عُثر على %1 جسم مسح جاهز للاستيراد</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>خطأ أثناء استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>اكتمل الاستيراد بنجاح</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>تم استيراد %1 جسم مسح.
تم تخطي %2 جسم مسح.
تم استبدال %3 جسم مسح.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>خيارات استيراد مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>استبدال المكتبة (حذف المكتبة الحالية واستيراد المكتبة الجديدة)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>إلحاق بالمكتبة (استبدال الزرعات الموجودة)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>إلحاق بالمكتبة (تخطي الزرعات الموجودة)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>خيارات استيراد مكتبة أجسام المسح</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>استبدال المكتبة (حذف المكتبة الحالية واستيراد المكتبة الجديدة)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>إلحاق بالمكتبة (استبدال أجسام المسح الموجودة)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>إلحاق بالمكتبة (تخطي أجسام المسح الموجودة)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>الاستبيانات</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>بدء المقابلة</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>استبيان جديد</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>الاستبيانات المُجابة</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>مقابلات الطبيب</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>مقابلة طبيب جديدة</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>خطط العلاج</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>خطة علاج جديدة</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>التشخيصات</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>تشخيص جديد</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>مقابلة جديدة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>اسم المقابلة:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>إضافة سؤال</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>حفظ السؤال</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>السؤال:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>إجابة نموذجية</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>حذف السؤال</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>نقل السؤال لأعلى</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>نقل السؤال لأسفل</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>حفظ السؤال كسؤال جديد</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>خطأ في إضافة السؤال</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>السؤال فارغ</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>خطأ في حفظ السؤال</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>خطأ في الإنشاء</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>الاسم فارغ</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>مقفل بكلمة مرور</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>قفل الجلسة الحالية</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>حركات الزرعات</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>حركات الكائنات</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>تجميع الكائنات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>معلومات قفل الدراسة</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>قياس البرنامج الماكرو</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>اسم القياس الماكرو</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>القياس الماكرو</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>نوع القياس</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>قياس التراكب الأفقي</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>قياس التراكب العمودي</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>مقطع بالمستوى الحالي</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>مقطع معكوس</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>إعادة ضبط المقطع</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>قياس قطعة</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>قياس مساحة القطعة</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>قياس نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>التراكب الأفقي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>قياس بنقطة مرجعية</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>خط توجيه</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>حذف القياس</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>متابعة التحديد</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>إنهاء التحديد</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>إظهار المقطع</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>حذف القياسات الظاهرة</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>إسقاط القياس المحدد</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>إسقاط كل القياسات</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>عدم إسقاط أي قياس</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>حذف المستوى</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>حذف المستويات الظاهرة</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>ضبط المنظر على المستوى</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>حذف خط التوجيه</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>حذف خطوط التوجيه الظاهرة</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>إضافة ماكرو</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>استيراد ماكرو</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>تصدير الماكرو</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>حذف الماكرو</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>إضافة قياس</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>قياس</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>تغيير الاسم والنوع</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>تحديث الموضع</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>مسح النقاط</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>المستويات والمقاطع والقياسات</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>البرامج الماكرو</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>إظهار الحاصرات</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>مستويات الإحداثيات</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>خطوط التوجيه</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>القياسات الماكرو</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>إضافة ماكرو جديد</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>اسم الماكرو:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>برنامج ماكرو</translation>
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
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>ستحذف هذه العملية كل الملاحظات والصور. هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>لم يُعثر على المجموع الاختباري</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>تفاصيل المجموع الاختباري</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>عدّاد التعديلات</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>التوقيع الرقمي</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>النموذج أصلي</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>تم تعديل النموذج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>مجموعة الحركات</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>اختيار مجموعة الحركات</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>مجموعة الحركات %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>تدوير النموذج تلقائيًا</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>المكتبة:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>استخدام الجهاز</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>المسافة من الحافة:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>مسافة الحاصرة إلى الحافة:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>إلغاء القبول</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>مكتبات الحركات غير مثبتة. لهذا السبب لن تعمل الحركة.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>لا توجد قياسات للأسنان. لهذا السبب لن تعمل الحركة.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>اختيار مجموعة الحركات لـ:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>استبدال الحركة على:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>موضع الحركة: </translation>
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
        <translation>معلومات الملاحظة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>تغيير الملاحظة</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>إضافة منطقة ملاحظة</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>مسح منطقة الملاحظة</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>حذف الملاحظة</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>طباعة الملاحظة المحددة</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>طباعة كل الملاحظات</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>حفظ الملاحظة المحددة</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>حفظ كل الملاحظات</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>إضافة مرفق</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>حذف المرفق</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>إظهار ملاحظات النموذج النشط فقط</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>ملاحظات المستخدم</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>ملاحظات الاستشارة</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>المرفقات</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>تحديد مجلد الملاحظات</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>محتوى الملاحظة</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>ملاحظة الطبيب</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>ملاحظات من مجلد النموذج</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>تعذّرت طباعة الملاحظات</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>حفظ الملاحظات بصيغة TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>ملفات TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>تعذّر فتح الملف المحدد للكتابة</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>مرفق PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>هل تريد حذف هذا المرفق؟ لا يمكن التراجع عن العملية!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>اختيار مجلد الملاحظات</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>كل الملاحظات</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>الملاحظة المحددة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>استخدام التحويلات حول نقطة الارتكاز</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>إنشاء مجموعة من الكائنات الظاهرة</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>داخل الفم</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>إيجاد أفضل إطباق</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>قفل حركات الكائنات</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>حركات الكائنات مقفلة مسبقًا!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>قفل تجميع الكائنات</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>تجميع الكائنات مقفل مسبقًا!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>جارٍ تصدير ملف STL للرفع...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>رفع ملف</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>تم تصدير الكائن. لا تُطفئ الحاسوب قبل ظهور الرسالة التالية.
يُرجى التحقق من بريدك خلال الساعة القادمة</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>تأكيد الرفع</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>يُرجى تأكيد رغبتك في رفع &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>تغيير اسم الكائن</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>تغيير اسم المجموعة</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>خصائص الكائن</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>اسم الكائن:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>المساحة السطحية:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>عدد الأوجه:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>تصدير الكائن</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>ملفات STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>جارٍ تصدير ملف STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>خطأ في القطع</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>خطأ أثناء قطع الهندسة</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>خطأ في الإضافة</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>خطأ أثناء إضافة الهندسة</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>العصب</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>تغيير قطر العصب</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>القطر:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>إزالة الكائنات الصغيرة</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>عتبة الأوجه:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>تعيين الكائن كسن</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>اختيار الأسنان الوهمية</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>تحريك الكائنات في المناظر</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>حذف الكائن</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>تغيير لون الكائن</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>حذف كل الكائنات المخفية</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>تكرار الكائن</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>عكس الكائن</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>إظهار الفك العلوي مع الأسنان فقط</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>إظهار الفك السفلي مع الأسنان فقط</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>إنشاء مجموعة من كل الكائنات الظاهرة</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>حذف المجموعة (فك تجميع الكائنات)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>تغيير لون المجموعة</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>تكرار المجموعة</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>عكس المجموعة</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>رفع الكائن</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>رفع الكائن مع أجسام المسح</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>قطع الثقوب حسب الإدخالات</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>إضافة الإدخالات إلى الكائن</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>إضافة الدعامات إلى الكائن</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>قطع الثقوب حسب الزرعات</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>إنشاء عصب</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>تعيين نقاط العصب</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>إعادة تعيين مربع حوار تعيين الأسنان</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>قفل حركة الكائنات</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>قفل تجميع الكائنات</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>تحريك الكائن حتى أول تلامس</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>إضافة سن وهمية</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>فصل الملحقات</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>تعيين الوضع الحالي كوضع أولي</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>إعادة تعيين التحويل</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>تطبيق التحويل</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>تطبيق التحويل على الكل</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>تقسيم الكائن</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>إلغاء تقسيم الكائن</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>تعيين النقاط</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>عكس الاتجاه</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>عتبة الأوجه:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>أدنى زاوية:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>أدنى طول لحافة المثلث:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>مستوى فرانكفورت</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>مستوى فرانكفورت:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>نقطتا Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>نقطتا Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>حدّد بهذا الترتيب:
1. Orbitale
2. Porion الأيمن
3. Porion الأيسر
4. نقطة على الخط المتوسط</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>حدّد بهذا الترتيب:
1. Orbitale الأيمن
2. Porion
3. Orbitale الأيسر
4. نقطة على الخط المتوسط</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>تحديد نقاط التوجيه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>الوضع الطبيعي للرأس من المنظر الحالي</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>أمامي-خلفي</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 - تشابك حدبي جيد، الصنف I أو II أو III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - أقل من نصف وحدة عن التشابك الحدبي الكامل</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - نصف وحدة (حدبة مقابل حدبة)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - لا توجد عضة مفتوحة جانبية</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - عضة مفتوحة جانبية أكبر من 2 mm على سنين على الأقل</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>مستعرض</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - لا توجد عضة معكوسة</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - ميل إلى العضة المعكوسة</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - سن واحد في عضة معكوسة</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - أكثر من سن في عضة معكوسة</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - أكثر من سن في عضة مقصية</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>الخط المتوسط</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - متطابق وحتى ربع عرض القاطع السفلي</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - من ربع إلى نصف عرض القاطع السفلي</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - أكبر من نصف عرض القاطع السفلي</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>لا يوجد تراكب عمودي ولا عضة مفتوحة</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>التراكب العمودي المقيس</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>الدرجة:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>قياس جديد</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>فئة التراكب العمودي</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - تغطية حتى ثلث القاطع السفلي</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - تغطية من الثلث إلى الثلثين</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - من الثلثين حتى التغطية الكاملة للسن</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - تغطية كاملة للسن أو أكثر</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>التراكب الأفقي</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>التراكب الأفقي المقيس</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>الدرجة:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>قياس جديد</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>عضة معكوسة أمامية</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - لا توجد عضة معكوسة</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - سن أو أكثر بتماس حافة لحافة</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - سن واحد في عضة معكوسة</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - سنان في عضة معكوسة</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - أكثر من سنين في عضة معكوسة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>نقطة التماس</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>حذف النقطة</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>إضافة نقطة قبل</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>إضافة نقطة بعد</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 مقاطع</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 مقاطع</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 مقاطع</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 مقاطع</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>تموضع الزرعات في الفك العلوي</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>تموضع الزرعات في الفك السفلي</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>مقاطع عرضية للحجم على امتداد المنحنى البانورامي</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>صورة بانورامية للحجم</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>توسيط عمودي</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>تكرار كلمة المرور</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>كلمة المرور قصيرة جدًا (5 أحرف على الأقل)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>كلمتا المرور غير متطابقتين!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>اسم العائلة:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>الميلاد</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>المكان:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>الشارع</translation>
    </message>
    <message>
        <source>House</source>
        <translation>رقم المنزل</translation>
    </message>
    <message>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>الرمز البريدي</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>العلاج</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>اكتمل العلاج</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>بداية العلاج</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>نهاية العلاج</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>الصورة الشخصية</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>اختيار صورة من صور النموذج</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>اختيار صورة من القرص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>الأوصياء…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>خروج دون حفظ</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>يُرجى ملء حقلي الاسم واسم العائلة على الأقل!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>هل تريد حقًا إضافة هذا المريض دون رقم هاتف؟</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>تأكيد الخروج</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>هل أنت متأكد من أنك تريد الخروج دون حفظ؟</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>تحديد صورة</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>ملفات الصور (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>المريض: %1 %2، %3 سنة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>معلومات الصورة</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>البادئة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>إلحاق الاسم</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>السماح بإضافة اسم محدد مسبقًا إلى اسم الملف</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>التعديل</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>قص الصورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>جانبي_أيسر</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>نصف_جانبي_أيسر</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>أمامي</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>ابتسامة</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>نصف_جانبي_أيمن</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>جانبي_أيمن</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>الصورة البانورامية</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>الإطباق</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>داخل_الفم_أيمن</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>داخل_الفم_أيسر</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>إضافة صورة</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>حذف الصورة</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>تصدير كل الصور</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>معايرة الصورة</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>تغيير اسم الصورة ووصفها</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>قص الصورة</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>طباعة الصورة</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>إنشاء صورة سيفالومترية</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>تعيين كصورة سيفالومترية</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>تعيين كصورة شخصية</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>إعادة ضبط مستويات الصورة</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>إظهار كنافذة عائمة</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>الصورة موجودة مسبقًا</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>يُرجى تغيير اسم الصورة</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>إضافة الصورة إلى النموذج</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>خطأ في الذاكرة</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>خطأ في تحميل الملف</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>ملفات الصور (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>خطأ في تحميل الملف. التنسيق غير معروف.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>هل تريد حذف الصورة؟</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>تطبيق على الجديد</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>ملفات الصور (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>خطأ في حفظ الملف</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>الصورة المحددة</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>تعذّر تشغيل الطابعة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>القدمان</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>خلفي</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>أمامي</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>المستوى الأول</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>المستوى الثاني</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>إسقاط على مستوى</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>إسقاط القياسات على المستوى</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>إسقاط قياسات أسنان الفك العلوي على المستوى</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>إسقاط قياسات أسنان الفك السفلي على المستوى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>قياسات القوس</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>العرض العلوي 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>العرض العلوي 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>العرض السفلي 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>العرض السفلي 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>اتجاه الارتفاع السفلي</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>اتجاه الارتفاع العلوي</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>نقطة قمة القوس السفلي</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>نقطة قمة القوس العلوي</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>العلوي</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>السفلي</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>العرض 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>العرض 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>اتجاه الارتفاع</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>نقطة قمة القوس</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>طول القوس العلوي</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>طول القوس السفلي</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>الارتفاع العلوي</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>الارتفاع السفلي</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>المحفوظ</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>حفظ القيم الحالية كمرجع</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>سن وهمية</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>تدوير لليمين</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>ملء البطاقة الطبية...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>قسم مملوء</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>قسم فارغ</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>قسم مملوء جزئيًا</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>قسم غير منطبق</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>البطاقة الطبية PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>البروتوكول الأنثروبومتري PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>القياس السيفالومتري PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>البطاقة الطبية</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>حفظ البطاقة الطبية</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>الملف %1 موجود. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>تعذّرت كتابة ملف PDF للبطاقة الطبية إلى %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>حفظ البروتوكول الأنثروبومتري</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>البروتوكول الأنثروبومتري</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>تعذّرت كتابة البروتوكول إلى %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>القياس السيفالومتري</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>لم يُجرَ أي قياس سيفالومتري</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>خيارات استيراد STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>تحديد خيارات استيراد الملف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>توسيط الهندسة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>عكس الهندسة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>المقياس:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>يجب أن يكون المقياس أكبر من 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>مكتبة أجسام المسح</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>المورّد</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>استخدام جسم المسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>عُثر على %1 جسم مسح جاهز للاستيراد</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>خطأ أثناء استيراد المكتبة</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>تم استيراد %1 جسم مسح.
تم تخطي %2 جسم مسح.
تم استبدال %3 جسم مسح.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>اكتمل الاستيراد بنجاح</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>لم تُستورد أي أجسام مسح.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>تعيين ملاحظة</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>تحرير الملاحظة</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>تعيين صورة</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>تعيين أحدث ملاحظة</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>تعيين أقدم ملاحظة</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>تعيين نموذج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>حجم الفرشاة:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>إعدادات الإعداد التقويمي شبه التلقائي</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>القوس العلوي</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>القوس السفلي</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>طول المحيط الحالي: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>العرض 3-3 الحالي: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>العرض 6-6 الحالي: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>الارتفاع الحالي: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>الطول الحالي: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>تحديد مكتبة الحاصرات</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>الحاصرات</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>يُرجى تحديد مجموعة الحاصرات للقوس العلوي</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>يُرجى تحديد مجموعة الحاصرات للقوس السفلي</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> معلومات المستخدم </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> معلومات الملاحظات </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>إرسال هذه الملاحظات إلى بريدي الإلكتروني أيضًا</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>خطأ في البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>البريد الإلكتروني غير صحيح. يُرجى التحقق منه وإدخاله مجددًا</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>تم إرسال الرسالة!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>تعريف الاختصارات</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>اختصار العملية المحددة:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>تعيين اختصار جديد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>الاختصار الجديد معيّن مسبقًا لـ:</translation>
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
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>ستعمل اختصارات لوحة المفاتيح الجديدة بعد إعادة تشغيل البرنامج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [بلا تاريخ]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>إظهار المقطع الأيسر للحجم</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>إظهار المقطع الأمامي للحجم</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>إظهار المقطع الأيمن للحجم</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>مطابقة</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>مسح النقاط</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>مسح آخر نقطة في العرض العلوي</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>مسح آخر نقطة في العرض السفلي</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>مطابقة كل جزء على حدة</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>تحويل مشترك</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>تحديد نقاط الجراحة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>قطع الخارج</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>قطع بالمستوى العلوي</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>قطع بالمستوى السفلي</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>التحويلات</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>خطأ في قطع الكائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>تحقّق من أن موضعي المستويين «الخلفي» و«الأمامي» خارج بنية الكائن</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>الدليل الجراحي</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>مرجع العميل</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>نوع خطة الجراحة الافتراضية</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>كائنات الفك السفلي</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>كائنات ما قبل العلاج</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>كائنات ما بعد العلاج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>نقل التبويب لأعلى</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>نقل التبويب لأسفل</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>موقع الصورة</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>داخل ملف النموذج</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>في مجلد الصور العام</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>الحفاظ على التناسب</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>وضع تقسيم الأسنان دفعةً واحدة</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>إزالة الملفات غير المحددة</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>الملفات المضافة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>جارٍ إضافة الملفات إلى المعالجة الدفعية</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>إظهار النصائح</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>خطة العلاج</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. المشكلة الرئيسية</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. هل يحتاج هذا الشخص إلى علاج يسبق التقويم؟</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. التشخيص</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. خطة العلاج</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. معلومات أخرى</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>هدف العلاج</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>الوصف الرئيسي للعلاج</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>الحاصرات المستخدمة</translation>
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
        <translation>تواتر الزيارات</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>توصيات العلاج</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>توصيات التثبيت</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>الأجهزة الطبية المستخدمة</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>مدة الجهاز</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>إضافة جهاز</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>حفظ الجهاز</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>حذف الجهاز المحدد</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>إضافة معلومات الجهاز</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>يُرجى إدخال اسم الجهاز</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>الأسلاك</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>اسم السلك</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>مدة السلك</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>إضافة سلك</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>حفظ السلك</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>حذف السلك المحدد</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>إضافة معلومات السلك</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>يُرجى إدخال اسم السلك</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>علاجات إضافية</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>اسم العلاج</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>مدة العلاج</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>إضافة علاج</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>حفظ العلاج</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>حذف العلاج المحدد</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>إضافة معلومات العلاج</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>يُرجى إدخال اسم العلاج</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>التسلسلات المحددة</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>إضافة تسلسل للازدحام &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>إضافة تسلسل للازدحام &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>يُرجى إدخال عدد صحيح من الأسابيع</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo الإصدار 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>دعم macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>دعم التراجع/الإعادة في كل الوظائف</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>دعم تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>تغييرات في المِفصَل الافتراضي</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>سمات مختلفة</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>عرض مقارنة جديد</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>تغيير وضع القياسات الماكرو</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>إصلاح دعم الشفافية</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>دعم مستويات متعددة</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>قياس جديد من مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>تغييرات في ملاحظات المستخدم</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>تغييرات في ميزة التقاط الصور</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo الإصدار 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>إضافة الصور إلى النموذج ومعايرتها</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>مطابقة نقاط اللقمة باستخدام صورة الأشعة</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo الإصدار 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>وضع الأسنان مع الحاصرات على الأقواس</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>المِفصَل الافتراضي</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo الإصدار 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>تعطيل الفك السفلي أو العلوي يعطّل أيضًا كل الكائنات الفرعية المرتبطة</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 أنواع من الشبكات في كل الأبعاد</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo الإصدار 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>تحليل مؤشر PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>الإطباق ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo الإصدار 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>إصدارات لغوية جديدة ومعالجتها تلقائيًا</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>أداة الأدلة</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo الإصدار 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>قياسات طول القوس</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>المسطرة (إظهارها قابل للضبط)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo الإصدار 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>تحسين شفافية الأسنان</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>تكبير مخطط الإطباق</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>تعيين الصورة كصورة سيفالومترية</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>اتجاه الأنف</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>الطول [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>قلب أفقي</translation>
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
        <translation>حركة الفك</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>الفحص</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>اللقمتان</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>التدوير حول اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>التدوير حول اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>الدوران حول اللقمتين</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>دوران اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>دوران اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>الدفع الأمامي</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>زاوية الحدبة المفصلية اليسرى</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>زاوية الحدبة المفصلية اليمنى</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>تحديد نقاط اللقمتين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>التحريك</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>الكائنات المتحركة</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>الأشعة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>الموضع Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>الموضع Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>الأشعة الأمامية</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>الموضع X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>المعالم</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>تحديد نقطة</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>الفتح</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>الحركة الجانبية</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt أمامي</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>المضغ يمينًا</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>المضغ يسارًا</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>المضغ</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>فحص غير معروف</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>ارتفاع الفك العلوي:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>ارتفاع الفك السفلي:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>بدء الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>إنشاء الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>إلغاء الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>جارٍ إنشاء الجبيرة الجراحية...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>خطأ في إنشاء الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>خطأ أثناء إنشاء الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>جبيرة جراحية</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>تم أخذ محيط الجبيرة الجراحية. لا تُبنى منه شبكة للجبيرة الجراحية.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>انقر نقاط محيط الجبيرة الجراحية على النموذج (وضع &quot;اختيار نقطة&quot;).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>أين تريد الإضافة؟</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>أين تريد إضافة الموارد؟</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>النموذج الرئيسي</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>النموذج النشط</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>اسم غير صالح &quot;%1&quot;: يجب أن يكون الاسم جزءًا واحدًا من المسار، دون &quot;/&quot; أو &quot;\&quot; أو &quot;..&quot; أو أحرف تحكم.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>خطأ FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>لم يُعيَّن خادم FTP الخاص بالمختبر.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>تعذّر فتح الملف المحلي %1 للكتابة.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>تعذّرت كتابة الملف المحلي %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>لا يمكن قراءة الملف المحلي</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>مسار الملف المحلي أو البعيد فارغ.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>الملف المحلي غير موجود.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>تعذّر حذف الملف الموجود في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>تعذّر نسخ الملف إلى المجلد المؤقت.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>الملف %1 غير موجود على الخادم.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>تعذّرت كتابة الملف %1 في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>النموذج قيد الفحص. تواصل مع مكتب Kambrio لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>طلب المصففات قيد الانتظار. تواصل مع مكتب Kambrio لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>خطأ غير معروف. يُرجى التواصل مع مكتب Kambrio لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>يُرجى إدخال الاسم الكامل للمريض</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>تعذّر حذف الملف في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>يوجد طلب قيد الانتظار. هل تريد بدء عملية جديدة لهذا النموذج؟</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>تم تقديم الطلب مسبقًا. تواصل مع مكتب Kambrio لمزيد من المعلومات</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>هذه المجلدات على خادم المختبر لها أسماء غير قابلة للاستخدام وتم تخطيها: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>تنزيل %1 غير مكتمل: %2؛ لم يتغيّر الملف المحلي.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>تنزيل %1 غير مكتمل أو تالف: %2؛ لم يتغيّر الملف المحلي.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>لم تُرسَل أي هندسة إلى سلسلة المعالجة</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>تعذّرت كتابة ملف PDF</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>جارٍ إنشاء المخطط</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>لم تُحمَّل أي هندسة</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>لا توجد مصفوفات مسمّاة</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>لا توجد أسنان</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> العلوي - مدموج</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> السفلي - مدموج</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> العلوي - اكتمل الدمج</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> السفلي - اكتمل الدمج</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>فشل دمج %1: لم تُنتج العملية المنطقية على %2 شبكة مغلقة. لم يُضَف شيء.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>جارٍ الدمج</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>لا توجد خطوة إعداد تقويمي لدمجها: أنشئ الإعداد التقويمي أولًا.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>ليس له أي أوجه</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>حوافه المفتوحة لا تشكّل حلقة مغلقة</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>الإطار المفتوح ذو %1 حافة ليس محيطًا بسيطًا عند النظر عبره</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>الرقعة فوق إطاره المفتوح ستخترق الفك (%1 وجه)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>تترك الرقع %1 حافة مفتوحة و%2 حافة مشتركة بين أكثر من وجهين</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>لم تُنشأ أي شبكة</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>فشل دمج %1: تعذّر إغلاق الإطار المفتوح للمسح %2 من أجل الدمج (%3). لم يُضَف شيء.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>تعذّر وضع الحاصرة على السطح الخارجي للسن %1 ولم تُلصق.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>سن مفقود أو سن دون كل القياسات، لذلك لن تعمل الخوارزمية</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>عرض الصورة</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>فشل إنشاء الزرعة!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>وضع الزرعة</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>توجد زرعة مسبقًا على السن %1. هل أنت متأكد من أنك تريد استبدالها؟</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>شهادة الخادم غير موثوقة</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>شهادة الخادم تخص اسم مضيف آخر</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>انتهت صلاحية شهادة الخادم</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>رفض الخادم الاتصال</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>لم يستجب الخادم في الوقت المحدد</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>لم يُعثر على اسم مضيف الخادم</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>الخادم غير متاح: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>لم يُعطِ الخادم أي إجابة قابلة للاستخدام</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>لم يُعيَّن خادم المختبر</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>فشل إرسال الرسالة</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>تعذّر فتح الملف

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>لم يُعيَّن خادم بريد</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>ردّ خادم البريد: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>رد غير متوقع من خادم SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>لا يمكن استخدام عنوان المرسل أو المستلم</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>درجة</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>الدوران حول المحور الطولي: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>إضافة الصورة إلى النموذج</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>خطأ في تحميل الملف. التنسيق غير معروف.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [بلا تاريخ]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>السن الحالي</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>فك واحد</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>كل الأسنان</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>الفعلي</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>التطبيق قيد التشغيل بالفعل!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>عدم الإظهار مجددًا.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>آخر ما فُتح 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>آخر ما فُتح 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>آخر ما فُتح 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>آخر ما فُتح 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>منطقة الأمان مضبوطة على أقل من القيمة الآمنة (%1 mm). لا ننصح باستخدامها. هل ما زلت تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>جارٍ إنشاء البطاقة الطبية...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>السن:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>نسخة</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>جارٍ تحليل النموذج...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>جارٍ ملء الثقوب...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>جارٍ إنشاء مجموعة الحاصرات...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>جارٍ إنشاء مجموعة الحركات...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>جارٍ التحسين...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>جارٍ إضافة المخاريط...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>جارٍ إزالة الكائنات الصغيرة...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>جارٍ تصدير النموذج...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>مقابلة الطبيب</translation>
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
        <translation>تحليل النموذج</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>مؤشر PAR</translation>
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
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>التحليل الروسي</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>التناظر</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>ارتفاعات الأسنان</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>الوضع الأولي</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>إعداد تقويمي يدوي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>مرجاني</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>سحلبي</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>برقوقي</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي غامق</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>طماطمي</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة حدود</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>انقر بزر الفأرة الأيمن على نقطة حدود لإضافة نقطة جديدة</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>انقر بزر الفأرة الأيمن على نقطة حدود لحذفها</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>المِفصَل الافتراضي، الدفع الأمامي: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>المِفصَل الافتراضي، الدوران حول اللقمتين: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>المِفصَل الافتراضي، الدوران حول اللقمة اليمنى: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>المِفصَل الافتراضي، الدوران حول اللقمة اليسرى: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>الدوران %4: %1، %5: %2، %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>التحريك %4: %1، %5: %2، %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>انقر بزر الفأرة الأيمن على النموذج لتحديد نقطة المطابقة</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>حددت %n نقطة</numerusform>
            <numerusform>حددت نقطة واحدة (%n)</numerusform>
            <numerusform>حددت نقطتين (%n)</numerusform>
            <numerusform>حددت %n نقاط</numerusform>
            <numerusform>حددت %n نقطةً</numerusform>
            <numerusform>حددت %n نقطة</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة الجراحة</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>انقر بزر الفأرة الأيمن لإضافة منطقة ملاحظة</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة نظام الإحداثيات العام</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد الكائن المراد تقسيمه</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة قياس</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة قياس ماكرو</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة الدليل</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة المستوى</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقطة التناظر</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>لا يمكنك تحديد أكثر من نقطة واحدة على الجانب نفسه من المحور «y» في الوقت نفسه</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>انقر بزر الفأرة الأيمن لتحديد نقاط دليل الحفر</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>اكتُشف تصادم</translation>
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
        <translation>الأسنان العلوية المقصوصة</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>الأسنان السفلية المقصوصة</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>جارٍ تقسيم الأسنان...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>جارٍ تحديد الحدود...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>جارٍ البحث عن الحدود...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>الحدود منشأة مسبقًا</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>حدّد 4 نقاط على الأقل</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>جارٍ إنشاء حدود السن...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>جارٍ إنشاء دليل الحفر...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>دليل الحفر</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>جارٍ قطع الثقوب في الكائن...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>جارٍ قطع الكائنات...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>قطعة</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>مساحة القطعة</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>نقطة مرجعية</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>تم تعديل الملحق</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>قد يؤثر تعديل الملحق على العلاج الحالي بالمصففات</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>تم تغيير الإعداد التقويمي</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>تم تعديل الإعداد التقويمي. سيؤدي تطبيق التغييرات إلى حذف بيانات المصففات الحالية. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>عدم إظهار هذا التحذير مرة أخرى</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>تم بلوغ الحد الأقصى لعدد الملحقات لـ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n أسبوع</numerusform>
            <numerusform>أسبوع واحد (%n)</numerusform>
            <numerusform>أسبوعان (%n)</numerusform>
            <numerusform>%n أسابيع</numerusform>
            <numerusform>%n أسبوعًا</numerusform>
            <numerusform>%n أسبوع</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>اختيار صورة من صور النموذج</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>دراسة المقارنة</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>المطابقة</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>حفظ XML باسم</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>ملفات XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>جارٍ إنشاء XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>الفك العلوي الأول</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>الفك السفلي الأول</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>الفك العلوي الثاني</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>الفك السفلي الثاني</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Ошибка при сохранении PDF-файла</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>БОЛТОН</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Частичный индекс</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Ожид. частичный индекс</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Частичное отклонение</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Индекс ВЧ</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Ожид. индекс ВЧ</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Отклонение ВЧ</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Индекс НЧ</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Ожид. индекс НЧ</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Отклонение НЧ</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Общий индекс</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Ожид. общий индекс</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Общее отклонение</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>ТОНН</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Измеренный индекс</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Ожидаемый индекс</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Верхняя измер.</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Верхняя ожид.</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Верхнее отклонение</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Нижняя измер.</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Нижняя ожид.</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Нижнее отклонение</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ФРОНТ</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Фронтальное соотношение</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Место ВЧ PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Место ВЧ I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Место ВЧ CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Место ВЧ всего</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубов ВЧ PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубов ВЧ I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубов ВЧ CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Ширина зубов ВЧ всего</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Резерв ВЧ PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Резерв ВЧ I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Резерв ВЧ CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Резерв ВЧ всего</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Наращивание / сепарация</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Место НЧ PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Место НЧ I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Место НЧ CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Место НЧ всего</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубов НЧ PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубов НЧ I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубов НЧ CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Ширина зубов НЧ всего</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Резерв НЧ PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Резерв НЧ I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Резерв НЧ CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Резерв НЧ всего</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>ЛУНДСТРЁМ</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>ВЧ S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>ВЧ S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>ВЧ S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>ВЧ СУММА 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>ВЧ S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>ВЧ S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>ВЧ S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>ВЧ СУММА 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Несоответствие ВЧ</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>НЧ S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>НЧ S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>НЧ S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>НЧ СУММА 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>НЧ S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>НЧ S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>НЧ S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>НЧ СУММА 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Несоответствие НЧ</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>ПОН</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Сумма верхних резцов</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>ВЧ перед. измер.</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>ВЧ перед. ожид.</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>ВЧ перед. отклонение</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>ВЧ задн. измер.</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>ВЧ задн. ожид.</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>ВЧ задн. отклонение</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>НЧ перед. измер.</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>НЧ перед. ожид.</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>НЧ перед. отклонение</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>НЧ задн. измер.</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>НЧ задн. ожид.</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>НЧ задн. отклонение</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>ПОПОВИЧ</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Сумма нижних резцов</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>ВЧ справа измер.</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>ВЧ справа ожид.</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>ВЧ справа отклонение</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>ВЧ слева измер.</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>ВЧ слева ожид.</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>ВЧ слева отклонение</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>НЧ справа измер.</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>НЧ справа ожид.</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>НЧ справа отклонение</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>НЧ слева измер.</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>НЧ слева ожид.</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>НЧ слева отклонение</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>КОРКХАУЗ</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>ВЧ измер.</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>ВЧ ожид.</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>НЧ измер.</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>НЧ ожид.</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>ИНДЕКС PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Сохранить PDF анализа как</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Пациент: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Задайте_в_настройках</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Сагиттальная</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Корональная</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Аксиальная</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Не удаётся открыть файл цефалометрии</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введите полное имя пациента</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Нельзя завершить: отмечены не все точки</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Сохранить результат</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Не удалось записать файл результата %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Файл модели</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Открыть файл результата</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Открыть файл результата?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Хирургический отчёт цефалометрии</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>град.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Выбрать заметку</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>не является читаемым файлом DICOM</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>не содержит изображения</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>относится к другой серии</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>изображение %1 x %2 пикселей, у серии %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>многокадровый файл %1 загружается отдельно</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>то же положение среза, что у %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>тот же номер экземпляра, что у %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 файл папки не вошёл в объём:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n файл папки не вошёл в объём:</numerusform>
            <numerusform>%n файла папки не вошли в объём:</numerusform>
            <numerusform>%n файлов папки не вошли в объём:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  и ещё %n</numerusform>
            <numerusform>  и ещё %n</numerusform>
            <numerusform>  и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 файл не содержит положения изображения: срезы упорядочены по номерам экземпляров.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n файл не содержит положения изображения: срезы упорядочены по номерам экземпляров.</numerusform>
            <numerusform>%n файла не содержат положения изображения: срезы упорядочены по номерам экземпляров.</numerusform>
            <numerusform>%n файлов не содержат положения изображения: срезы упорядочены по номерам экземпляров.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Все файлы содержат одно и то же положение изображения: срезы упорядочены по номерам экземпляров.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Срезы расположены неравномерно (на расстоянии от %1 до %2 мм); в объёме используется %3 мм.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>сертификат сервера не является доверенным</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>сертификат сервера выдан для другого имени хоста</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>срок действия сертификата сервера истёк</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>сервер отклонил подключение</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не ответил вовремя</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>сервер не предлагает зашифрованное соединение</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>ответ сервера не является ответом FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Не удалось загрузить сетевую библиотеку libcurl: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вкладыш</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>Для поиска потребуется %1 шагов расчёта, больше чем %2. Выберите меньше шагов или меньше осей.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Поиск наилучшей окклюзии...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Проверка столкновений
между зубами</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Расчёт шагов сетапа...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Проверка зон безопасности...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Не удаётся выровнять выбранный абатмент: угол верхнего сегмента был бы слишком большим</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Зуб: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Фантом)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Создание XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Расчёт окклюзии...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Расчёт столкновений...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Удаление объекта</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Аттачмент</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Сечению не удалось закрыть поверхность среза каждой модели: некоторые части остались открытыми.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Проверка столкновений между зубами</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Разделение объекта...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Промежуточное</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Расчёт расстояний сетапа</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Правый мыщелок</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Левый мыщелок</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Резцовая точка</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Действительно удалить %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Построение контуров...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Сегментация зубов...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Добавление конусов...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Расстояние между точками %1 и %2:
    %3 мм в первом сравниваемом исследовании
    %4 мм во втором сравниваемом исследовании

Проверьте, правильно ли выбраны точки</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Расстояние между точками %1 и %2:
    %3 мм на модели Mivo
    %4 мм в объёмных данных (файлы DICOM)

Проверьте, правильно ли выбраны точки</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Подозрительные точки</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>вокруг зуба %1 отмечено точек: %2; отметьте не менее 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>контур зуба %1 пуст; выберите зуб снова</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>контур зуба %1 не проходит через точки, отмеченные вокруг него; переместите их на десну вокруг коронки</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>контур зуба %1 не охватывает точки, отмеченные вокруг него</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>контур зуба %1 охватывает также зуб %2; отметьте точки зуба %1 между этими двумя зубами</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>внутри контура зуба %1 нет коронки; отметьте точки вокруг основания коронки</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>разрез зуба %1 не замыкается вокруг его коронки; проверьте его контур</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>верхней челюсти</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>нижней челюсти</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>контур зуба %1 проходит вдоль края скана; отметьте его на десне внутри скана</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>не удалось разрезать челюсть по контуру зуба %1; проверьте, что он проходит вокруг основания коронки</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Грани «%1» ориентированы противоречиво на рёбрах (%2), и согласовать их нельзя (односторонняя поверхность). Разрезы, закрытие отверстий и булевы операции там могут не удаться.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>десна, оставшаяся там, где отверстие %1 встречается с отверстием соседа, пересекает саму себя; поставьте точки %1 между зубами чуть дальше от точек соседа</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>скан %1 пересекает сам себя у %2, а с ним и десна, оставшаяся после разрезания; зубы вырезаны</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>копия</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>зуб: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Не удалось закрыть отверстия.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Недостаточно памяти, чтобы закрыть отверстия этой модели.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Отверстие слишком велико, чтобы его закрыть. Модель задана в миллиметрах?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n ребро осталось бы открытым</numerusform>
            <numerusform>%n ребра остались бы открытыми</numerusform>
            <numerusform>%n рёбер остались бы открытыми</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n ребро было бы общим более чем для двух граней</numerusform>
            <numerusform>%n ребра были бы общими более чем для двух граней</numerusform>
            <numerusform>%n рёбер были бы общими более чем для двух граней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>поверхность пересекала бы сама себя в %n грани</numerusform>
            <numerusform>поверхность пересекала бы сама себя в %n гранях</numerusform>
            <numerusform>поверхность пересекала бы сама себя в %n гранях</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Не удалось закрыть отверстия: %1. Модель оставлена без изменений.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>любая заплатка на краю отверстия пересекала бы модель</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>отверстие из %1 рёбер в точке (%2, %3, %4) мм: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Закрыто отверстий: %1 из %2. Не закрыты: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Не удалось закрыть отверстия: %1 Модель оставлена без изменений.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>заплатка на краю из %1 рёбер покрыла бы %2 мм², более чем вдвое больше %3 мм², охватываемых краем</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>заплатка на краю из %1 рёбер выступала бы на %2 мм за край размером %3 мм</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>В исследовании нет медицинской карты.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>В исследовании нет данных пациента.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>У медицинской карты нет имени файла.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Не удалось запустить запись PDF для %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Не удалось начать страницу %1 медицинской карты.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Не удалось записать медицинскую карту в %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Не удалось записать медицинскую карту в %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>копия</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Создать имплантат</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Изменить имплантат</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Импорт библиотеки</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Экспорт библиотеки</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Не удаётся открыть файл опроса</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Не удаётся сохранить файл опроса</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>План лечения</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Создание 3D-объекта</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>3D-объект содержал бы более %1 треугольников. Попробуйте более низкое качество или более высокий порог.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Нет объёма, из которого можно создать 3D-объект.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Слои объёма различаются по размеру.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостаточно памяти. Попробуйте более низкое качество.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Создание 3D-объекта отменено.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Ни одна часть объёма не превышает порог.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>При пороге %1 поверхностью была бы граница самого объёма, а не структура внутри него. Выберите более высокий порог.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Файл слишком велик для файла макроса: %1 байт (не более %2 байт).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Это не файл макроса</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Ошибка выделения памяти</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Загрузка файла модели</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Ошибка при загрузке файла модели</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Импорт файлов DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Файлы DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Выбранный файл не является корректным файлом DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Пациент: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Импортировать все файлы из папки?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Найдено файлов DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Загрузка DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Ошибка при загрузке файлов DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Предупреждение при загрузке</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>Повреждённых файлов: %1, они были заменены.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Объединение верхних зубов</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Объединение нижних зубов</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Медицинская карта</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Открыть файл артикулятора</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Файлы артикулятора (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Загрузка файла артикулятора</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Ошибка при загрузке файла артикулятора</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Не удалось объединить верхнюю челюсть: булева операция завершилась ошибкой на %1. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Не удалось объединить нижнюю челюсть: булева операция завершилась ошибкой на %1. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файлы моделей (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Объекты не найдены</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Импорт аттачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Выберите зуб-носитель</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Вид имплантата</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Выберите файл цефалометрии</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Файлы цефалометрии (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Цефалометрия с таким именем уже существует. Продолжить?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Файл цефалометрии (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Удалить эту цефалометрию? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Загрузить файл исследования</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Файлы исследований (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Загрузка файла исследования</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Ошибка при загрузке файла исследования</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>В этот случай нельзя добавить больше моделей</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Загрузить файл модели</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Подготовка полупрофессиональных моделей...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: автоматическая сегментация невозможна.
Попробуйте задать контуры зубов вручную.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: сегментация зубов завершена!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Пакетная сегментация зубов</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Эти файлы пропущены, их выходной файл уже существует:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Создать контейнер для диска</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Выберите папку контейнера для диска</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Файлы ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Сохранение исследования</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Ошибка при сохранении файла исследования</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Создание файла ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Ошибка при создании файла ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Новая модель</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Модель была изменена.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Сохранить файл модели как</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Файл модели (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Ошибка при сохранении файла модели</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Файлы моделей (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Сохранение файла модели</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Сохранение исследования</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Этот файл будет сохранён на вашем компьютере. На сервере Kambrio он не изменится.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Отчёт по направляющему шаблону</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Отчёт по хирургическому шаблону</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Общий обзор случая</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Имя пациента: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Номер журнала: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) изменения относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(положительные значения — в корональном направлении)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) изменения относительно фронтальной плоскости</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(положительные значения — кпереди)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Трансверзальные (x) изменения относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(положительные значения — влево)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) расстояния относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) расстояния относительно фронтальной плоскости</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Трансверзальные (x) расстояния относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Имплантаты</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Направляющий шаблон</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Свойства имплантата</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Показывает или скрывает панель свойств имплантата</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Импорт STL-файла верхней челюсти</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Импорт STL-файла нижней челюсти</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Импорт STL-файла</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Импорт рентгеновского снимка</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Файлы STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Импорт STL-файла</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Ошибка при импорте STL-файла</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Письмо в лабораторию</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Модель загружена, но письмо с уведомлением лаборатории не отправлено: %1

Отправить письмо ещё раз?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>настройки почты лаборатории не заполнены</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Имя файла загружаемой модели</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Экспорт STL-файла для загрузки...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объект экспортирован. Не выключайте компьютер до появления следующего сообщения.
Проверьте почту в течение часа</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Загрузка файла исследования на сервер</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузка на сервер</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Модель успешно загружена.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Введите ID КЛИЕНТА, которому нужно загрузить эту модель: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Загрузка файла исследования на сервер</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Создать XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Инструкция по применению</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Сбросить интерфейс программы</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Импорт цефалометрии</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Закрыть файл модели</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Открыть исследование</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Открыть исследование для сравнения</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Экспортировать видимые объекты по отдельности</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Показать объём</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Показать контур</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Показать плоскости</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Высокое качество объёма</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Показать MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Показать 3D-объекты</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Показать окклюзию</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Обновить окклюзию</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Показать столкновения</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Показать окклюзионные контакты</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Вид DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Панорамный вид</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Шесть видов</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Пользовательские виды</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Вид совмещения</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Четыре вида</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Два вида</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Вид окклюзии</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Вращать объект</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Сдвинуть объект</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Масштабировать объект</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Сдвинуть центр вращения</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Выбрать точку</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Показать/скрыть все вкладки</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Вкладки по умолчанию</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Поменять DICOM справа и слева</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Поменять DICOM сверху и снизу</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Поменять DICOM спереди и сзади</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Создать 3D-объект из объёма</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежевая</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серая</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Открыть файл модели для сравнения</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Загрузить аттачмент</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Объединить верхние объекты</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Объединить нижние объекты</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Объединить верхние объекты из вида</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Объединить нижние объекты из вида</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Сохранить файл модели</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Скрыть цоколи</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Скрыть левую сторону</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Скрыть правую сторону</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Перспективный вид</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Стереовид</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показать верхнюю челюсть</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показать нижнюю челюсть</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Показать обе челюсти</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка–точка</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Измерение точка–плоскость</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Измерение сегмента</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Измерение от опорной точки</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость–плоскость</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Проецировать на плоскость</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Печать измерений</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Сдвинуть текущую плоскость кпереди (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Сдвинуть текущую плоскость кпереди (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Сдвинуть текущую плоскость кзади (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Сдвинуть текущую плоскость кзади (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Печать вида</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Печать вида (белый фон)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Печать модели, вид спереди 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Печать модели, вид слева 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Печать модели, вид справа 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Печать модели, вид сверху 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Печать модели, вид снизу 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Печать окклюзии</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Информация о модели</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Заблокировать исследование</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Открыть следующую модель</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Управление моделями</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Загрузить модель на сервер</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Совместить модели</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Отменить совмещение</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Полуавтоматический сетап</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Загрузить куб</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Загрузить сферу</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Загрузить овал</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Загрузить трапецию</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Начальное положение</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-объект</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Сплинт</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>РУС</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Панели</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Темы</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Размеры аттачментов</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Анализ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-объекты</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Вакс-ап</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Индекс PAR, верхний правый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Индекс PAR, верхний фронтальный сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Индекс PAR, верхний левый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Индекс PAR, нижний правый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Индекс PAR, нижний фронтальный сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Индекс PAR, нижний левый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Индекс PAR, окклюзия справа в боковом отделе:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Индекс PAR, сагиттальная щель:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Индекс PAR, вертикальное перекрытие:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Индекс PAR, средняя линия:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Индекс PAR, окклюзия слева в боковом отделе:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Зуб 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Зуб 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Зуб 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Зуб 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Зуб 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Зуб 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Зуб 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Зуб 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Зуб 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Зуб 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Зуб 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Зуб 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Зуб 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Зуб 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Зуб 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Зуб 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Зуб 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Зуб 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Зуб 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Зуб 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Зуб 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Зуб 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Зуб 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Зуб 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Зуб 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Зуб 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Зуб 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Зуб 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Зуб 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Зуб 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Зуб 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Зуб 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Мезиодистальная ширина зубов:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Мезиодистальная высота зубов:</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Сегмент 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Сегмент 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Сегмент 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Сегмент 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Сегмент 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Сегмент 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Сегмент 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Сегмент 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Сегмент 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Сегмент 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Сегмент 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Сегмент 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Сегмент 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Сегмент 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Сегмент 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Сегмент 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Сегмент S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Сегмент S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Сегмент S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Сегмент S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Сегмент S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Сегмент S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Сегмент S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Сегмент S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Сегмент S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Сегмент S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Измерение 16–26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Измерение 14–24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Измерение 36–46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Измерение 34–44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Измерение Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Первая панель инструментов</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Вторая панель инструментов</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Третья панель инструментов</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Настоящий документ составлен на основе клинического случая, созданного в программе %1, и сведений, введённых её пользователем. Пользователь программы %1 несёт единоличную ответственность за клинический случай, а также за правильность, полноту и достаточность всех введённых сведений. Настоящий документ не является рекомендацией компании %1 и/или её аффилированных лиц и партнёров ни в каком конкретном или общем случае и не заменяет диагноз надлежащим образом квалифицированного специалиста-стоматолога. Поэтому %1, её аффилированные лица и партнёры явным образом исключают любую ответственность за прямой, косвенный, случайный, последующий, штрафной или иной ущерб, возникший в результате или в связи с настоящим документом либо с любыми ошибками или неполнотой сведений, введённых в программу %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Ссылка клиента</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>разработчики</translation>
    </message>
    <message>
        <source>view</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Модель 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Окклюзия модели</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Измерения модели</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Замена объекта</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Выберите объект</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Ошибка импорта</translation>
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
        <translation>СНИЛС:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID клиники:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Дата сканирования:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>ПАЦИЕНТ</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>СЛУЧАЙ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Сохранить PDF как</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Ошибка при сохранении PDF-файла</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Расчёт сепарации</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Заказ успешно оформлен.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Ошибка создания 3D-объекта</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Диапазон объёма </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостаточно памяти. Попробуйте более низкое качество.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Не удаётся открыть выбранный файл изображения</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Открыть окно управления</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Учётная запись</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Восстановить типы объектов мягких тканей</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Экспорт аттачментов</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Загрузить аттачмент</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Заменить объект</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Загрузить сферу</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Создать PDF с шестью видами</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Импорт цефалометрии</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Поменять DICOM сверху и снизу</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поменять DICOM спереди и сзади</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Показать MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Обнаруживать столкновения</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Для %1 достигнуто максимальное число аттачментов</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>ПРОТОКОЛ СВЕРЛЕНИЯ</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Диаметр имплантата</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Высота имплантата</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Диаметр инструмента</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Высота до упора</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Болтон, общий индекс: %1 %, ожидаемый: %2 %, отклонение: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Болтон, частичный индекс: %1 %, ожидаемый: %2 %, отклонение: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрём, ВЧ: S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, несоответствие: %7 мм</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрём, НЧ: S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, несоответствие: %7 мм</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Тонн: %1 %, ожидаемый: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, ВЧ: измерено %1 мм, ожидается: %2 мм, отклонение: %3 мм</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, НЧ: измерено %1 мм, ожидается: %2 мм, отклонение: %3 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Коркхауз, ожидается для ВЧ: %1 мм, для НЧ: %2 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Коркхауз, отклонение ВЧ: %1 мм, отклонение НЧ: %2 мм</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, ВЧ: ожидается %1 мм, слева измерено: %2 мм, отклонение слева: %3 мм, справа измерено: %4 мм, отклонение справа: %5 мм</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, НЧ: ожидается %1 мм, слева измерено: %2 мм, отклонение слева: %3 мм, справа измерено: %4 мм, отклонение справа: %5 мм</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Пон, сумма верхних резцов: %1 мм, ожидаемая передняя ширина: %2 мм, ожидаемая задняя ширина: %3 мм</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, ВЧ: отклонение передней ширины: %1 мм, отклонение задней ширины: %2 мм</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, НЧ: отклонение передней ширины: %1 мм, отклонение задней ширины: %2 мм</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Фронтальное соотношение: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Индекс PAR, сумма:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Файлы моделей (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Файлы сеток (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Файлы OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Файлы PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Файлы VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файлы изображений (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Ничего из верхней челюсти не показано: покажите её модель, зубы или аттачменты, чтобы объединить их.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Ничего из нижней челюсти не показано: покажите её модель, зубы или аттачменты, чтобы объединить их.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Нет видимых объектов для экспорта.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Модели набора моделей %1 заменены. В видах показан набор моделей %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Сначала откройте исследование с моделями.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Порог поверхности (от %1 до %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Заказано</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Ожидает проверки</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Ожидает вашего подтверждения</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Учётная запись пользователя</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Сервер доступен</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Не удалось войти!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Вход выполнен!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Вы вошли в систему.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID заказа</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Номер пациента</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-модели</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Статус модели</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Ошибка выбора</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Выберите модель для скачивания</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Сохранить модель как</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Файлы Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Скачивание модели</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Модель скачана неправильно.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Модели элайнеров</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Модель только для чтения</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Эта модель будет скачана в режиме только для чтения.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Это имя файла использовать нельзя.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Выберите модель для принятия</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Уже принятые заказы нельзя принять повторно. Загрузите модель ещё раз, чтобы начать новый заказ, или свяжитесь с Kambrio для урегулирования этого заказа</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Принятие этой модели запустит заказ элайнеров в Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Вы уверены, что хотите принять?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; локальный файл не изменён.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Предыдущий шаг</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Изменить шаги челюсти</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Выберите строки, в которых смещается каждая челюсть</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Изменить шаги зуба</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Выберите строки, в которых смещается выбранный зуб</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Рассчитать расстояния</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Сохранить шаги элайнеров в виде PDF-диаграммы</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Расчёт расстояний для элайнеров</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Сохранить PDF-файл как</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Имя и дата</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Название случая:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрия не загружена</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Нет элайнеров</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Нет зубов</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Нет сетапа</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Расчёт шага %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Расчёт верхнего шага %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Расчёт нижнего шага %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Расчёт сепарации:
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Сегмент %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Ширина %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu нижн.</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu верхн.</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Сегмент (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Высота %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Измеренный индекс</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Ожидаемый индекс</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Верхние резцы, измер.</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Верхние резцы, ожид.</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Верхние резцы, отклонение</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Нижние резцы, измер.</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Нижние резцы, ожид.</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Нижние резцы, отклонение</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Частичный индекс</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Ожидаемый частичный индекс</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Частичное отклонение</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Сумма верхних шести</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Нижние шесть, ожид.</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Нижние шесть, избыток</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Сумма нижних шести</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Верхние шесть, ожид.</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Верхние шесть, избыток</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Общий индекс</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Ожидаемый общий индекс</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Общее отклонение</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Сумма верхних двенадцати</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Нижние двенадцать, ожид.</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Нижние двенадцать, избыток</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Сумма нижних двенадцати</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Верхние двенадцать, ожид.</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Верхние двенадцать, избыток</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Фронтальное соотношение</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Место ВЧ PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Место ВЧ I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Место ВЧ CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Место ВЧ всего</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Резерв ВЧ PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Резерв ВЧ I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Резерв ВЧ CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Резерв ВЧ всего</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>ВЧ: наращивание / сепарация</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Место НЧ PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Место НЧ I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Место НЧ CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Место НЧ всего</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Резерв НЧ PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Резерв НЧ I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Резерв НЧ CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Резерв НЧ всего</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>НЧ: наращивание / сепарация</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубов ВЧ PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубов ВЧ I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубов ВЧ CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Ширина зубов ВЧ всего</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубов НЧ PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубов НЧ I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубов НЧ CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Ширина зубов НЧ всего</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Сумма верхних резцов (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>ВЧ фронтально, измер.</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Ожидаемая передняя ширина</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>ВЧ фронтально, отклонение</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>ВЧ в боковом отделе, измер.</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Ожидаемая задняя ширина</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>ВЧ в боковом отделе, отклонение</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>НЧ фронтально, измер.</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>НЧ фронтально, отклонение</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>НЧ в боковом отделе, измер.</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>НЧ в боковом отделе, отклонение</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>ВЧ справа измер.</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>ВЧ справа отклонение</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>ВЧ слева измер.</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>ВЧ слева отклонение</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Верхняя ожид. (справа)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Верхняя ожид. (слева)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>НЧ справа измер.</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>НЧ справа отклонение</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>НЧ слева измер.</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>НЧ слева отклонение</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Нижняя ожид. (справа)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Нижняя ожид. (слева)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Сумма нижних резцов</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>ВЧ ожид.</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Отклонение ВЧ</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>ВЧ измер.</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>НЧ ожид.</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Отклонение НЧ</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>НЧ измер.</translation>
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
        <translation>Угол 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Угол 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Разница 36/46 BC и 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Ось по сетке</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Новая ось</translation>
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
        <translation>Пространственно</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Вдоль сетки</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Верхний правый сегмент</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Верхний фронтальный сегмент</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Верхний левый сегмент</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Нижний правый сегмент</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Нижний фронтальный сегмент</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Нижний левый сегмент</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Окклюзия в правом боковом отделе</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Окклюзия в левом боковом отделе</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком мала&lt;/b&gt; относительно общей ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком велика&lt;/b&gt; относительно общей ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком мала&lt;/b&gt; относительно общей ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком велика&lt;/b&gt; относительно общей ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком мала&lt;/b&gt; относительно ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком велика&lt;/b&gt; относительно ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком мала&lt;/b&gt; относительно ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком велика&lt;/b&gt; относительно ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Частичный анализ:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Общий анализ:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Чтобы начать анализ, выберите зуб на вкладке анализа.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Сегмент (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Сегмент (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Сегмент (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Сегмент (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Сегмент (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Сегмент (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Сегмент (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Сегмент (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Сегмент (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Сегмент (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Сегмент (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Сегмент (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Сегмент (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Сегмент (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Сегмент (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Сегмент (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Сегмент (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Сегмент (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Сегмент (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Сегмент (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Сегмент (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Сегмент (33-34)</translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation>%1: сумма S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1: сумма S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1: несоответствие</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1: норма</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1: допуск</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Результат анализа</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Полуавтоматическая сегментация</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ручная сегментация</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Автоматическая сегментация этой модели невозможна.
Попробуйте задать контуры зубов вручную.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Выберите режим сегментации.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Зубы вырезаны.
 Перейдите в «Сегментация зубов», чтобы добавить конусы.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Сегментация зубов завершена!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Измерения брекетов</translation>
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
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Цвет сетки</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Дуга ВЧ</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Измерения дуги ВЧ</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Дуга НЧ</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Измерения дуги НЧ</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Активное измерение</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Ось симметрии</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Симметрия ВЧ слева</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Симметрия ВЧ справа</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Симметрия НЧ слева</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Симметрия НЧ справа</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Активная горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Активная сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Активная фронтальная плоскость</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Точки контура зуба</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Незавершённые контуры зубов</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Контуры зубов</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Ось зуба</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Дуга ВЧ 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Дуга НЧ 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Точки 3D-дуги 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Точки 3D-дуги 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Жёлтая дуга брекетов</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Синяя дуга брекетов</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Красная дуга брекетов</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Аттачмент</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Точка давления</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Прочие элементы</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Базовая модель</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Десна</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> ОК </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Отмена </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Восстановить по умолчанию </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Из операционной системы</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Максимальный размер добавляемых изображений (в пикселях)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Не обрезать изображения</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Не применять к рентгенограммам</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Формат обозначения зубов:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Расстояние между глазами в стереорежиме (мм)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Максимальное значение красного в стереорежиме</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Максимальное значение голубого в стереорежиме</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Начальный поворот сагиттальных видов (в градусах)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Шаг смещения в режиме после позиционирования</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Разрешить запуск только одной копии программы</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Показывать линейку</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Показывать систему координат</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Экспортировать измерения и анализ в файл XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Всегда экспортировать статистику окклюзии в файл XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Показывать плоскости после окончания измерений</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Создавать сегменты индекса PAR из измерений зубов</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Блестящие модели</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Показывать советы</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Пользовательский виджет при запуске</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Включить режим пользовательского виджета</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Включить режим вкладок</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Сообщать о новой версии при запуске</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Высота резцов</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Шаг поворота (в градусах)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Шаг перемещения (в мм)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Коэффициент смещения мягких тканей</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Размер плоскости измерения</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Прозрачность плоскости измерения</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Размер точки измерения</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Показывать только контур имплантата</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Перемещать и вращать имплантаты в 3D-виде</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Показывать сведения при импорте DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Размер плоскости</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Всегда открывать модели из следующей папки</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Выбрать  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Использовать адрес обновлений</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Пути</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Сетка плоскости XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Сетка плоскости YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Сетка плоскости ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Показывать сетку при запуске</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Первая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Вторая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Третья дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Четвёртая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Пятая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Использовать эту метку</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>FTP-сервер</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP-порт</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Пользователь FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Пароль FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Разрешить FTP без шифрования, если сервер не поддерживает TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Внимание: без TLS пароль FTP, имена пациентов и исследования передаются без шифрования и могут быть прочитаны по пути.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Управление папками FTP лаборатории</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Сервер службы лаборатории</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>SMTP-сервер</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Пользователь SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Пароль SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Почтовый ящик для заказов</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Сервер обновлений</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Почтовый ящик для отзывов</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>SMTP-сервер для отзывов</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Пароль SMTP для отзывов</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Только системные сертификаты</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Центр сертификации лаборатории</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Сертификаты (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Из этого файла не удаётся прочитать ни одного сертификата; он не будет считаться доверенным.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n сертификат считается доверенным в дополнение к системным.</numerusform>
            <numerusform>%n сертификата считаются доверенными в дополнение к системным.</numerusform>
            <numerusform>%n сертификатов считаются доверенными в дополнение к системным.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Лаборатория</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Кость </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Дуги ВЧ</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Дуги НЧ</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Выберите значок для метки</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Зона безопасности меньше безопасного значения (%1 мм). Мы не рекомендуем её использовать. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Чтобы применить настройки, перезапустите программу</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Значения зубов</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Формы дуги</translation>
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
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файлы изображений (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Показать дуги</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Рассчитать начало и конец дуг</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Форма дуги</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Начало отсечения</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Конец отсечения</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Масштаб X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Масштаб Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Поворот X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Поворот Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Поворот Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Положение Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Смещение средней точки</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Болтон</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Показать Болтона</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номера</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Длина дуги</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Ширина зубов</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Ширина 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Ширина 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(НЕ ОПРЕДЕЛЕНО)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>The arches already begin and end at the outermost contact points of the teeth (or no tooth has both contact points): nothing was changed.</source>
        <translation>Дуги уже начинаются и заканчиваются в крайних контактных точках зубов (или ни у одного зуба нет обеих контактных точек): ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Анимация виртуального артикулятора</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузия</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Вращение вокруг мыщелков</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Вращение вокруг правого мыщелка</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Вращение вокруг левого мыщелка</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Исследование в артикуляторе</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Туда и обратно</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Рассчитать окклюзию</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусы</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Изменение аттачмента</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Выбор аттачмента</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Утопленный</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Выберите тип</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Выберите форму</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Выберите размер</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Вестибулярно</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Орально</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Разрешить свободное перемещение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Измерения брекетов</translation>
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
        <translation>Положение брекета</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Шаг перемещения:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Шаг поворота:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>По часовой</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Против часовой</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Набор брекетов</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Выберите набор брекетов</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Снять брекеты</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Копировать положения из...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоповорот модели</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Брекет</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Библиотека:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Брекет:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Торк:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Использовать брекет</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Расстояние до края:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Ангуляция:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Расстояние до предыдущего:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Уточнение вкл.</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Положение сечения:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Расстояние до края:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Внутрь</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Наружу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Измерения брекетов</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Принять и дуги</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Принять все</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Принять верхние брекеты</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Принять нижние брекеты</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Брекеты на дугах</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Установить на дугу, проверить столкновения</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Установить на дугу, сбросить положения</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Список использованных брекетов</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Список каталога</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Отправить модель на сервер!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Создать XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Отменить принятие</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Уточнение выкл.</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Отменить принятие верхних брекетов</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Отменить принятие нижних брекетов</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (справа)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (слева)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Библиотеки брекетов не установлены. Поэтому IPA работать не будет.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>У зубов нет измерений. Поэтому IPA работать не будет.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Выберите набор брекетов для:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Заменить брекет на:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Положение брекета: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Сохранить XML брекетов как</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на нижнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на верхнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Нельзя установить брекеты на дуги: для этих дуг нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Не удаётся установить брекеты на дугу</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Проверка столкновений между зубами</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Копировать положения</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Копировать из:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Брекеты, использованные в этом случае:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> град.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Результаты цефалометрии</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидаемое</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Диагноз</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Результаты в файл</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Сбросить все точки</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Показывать названия точек</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Показывать справочный рисунок</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Рисовать мягкие ткани</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Стереть мягкие ткани</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Вспомогательная линия</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Размер точки</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Размер подписи</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Сбросить коррекцию</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Вспомогательные линии</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Двигать вдоль вспомогательной линии</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Трассировка</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Для сравнения</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Мягкие ткани</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Сравнить значения</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Хирургический отчёт</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Выберите первую точку калибровки</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Выберите вторую точку калибровки</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Изменить название линии</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Создание цефалометрии</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Изменить цефалометрию</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Цефалометрия невозможна без изображения для цефалометрии.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Откалибровать изображение? Без калибровки линейные результаты анализа будут недоступны</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Перезаписать имеющуюся цефалометрию, выполненную на этом изображении?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Не удаётся загрузить файл цефалометрии</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Не удаётся загрузить цефалометрию: некорректный файл XML</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Добавить изображение с результатами?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Введите название изображения:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Изображение для цефалометрии не задано</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Нельзя завершить: отмечены не все точки</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>В этом наборе моделей нет изображений. Цефалометрический рентгеновский снимок находится в наборе моделей %1: выберите этот набор, чтобы выполнить трассировку.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>В этом наборе моделей нет изображений. Изображения находятся в наборе моделей %1: выберите этот набор или добавьте рентгеновский снимок в этот набор на панели «Изображения».</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>В этом наборе моделей нет изображений. Сначала добавьте рентгеновский снимок на панели «Изображения».</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Выберите первую точку</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Выберите вторую точку</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Выберите тип функции</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Расстояние точка–точка</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Расстояние точка–линия</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Расстояние линия–линия</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Угол по 3 точкам</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Угол между 2 линиями</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Расстояние точка–точка на плоскости</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Пропорция</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Расстояние точка–точка на плоскости со знаком, с опорной точкой</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Угол по 3 точкам со знаком</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Расстояние от точки до линии со знаком</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Разница длин отрезков</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Сумма функций</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Название точки</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Проецировать точку на линию</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Средняя точка</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Пересечение линий</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Повернуть точку</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Скрыть эту точку</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Сохранить точку</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Удалить выбранную точку</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Название линии:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Обозначение:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Перпендикуляр к первой точке</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Не заканчивать линию на первой точке</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Перпендикуляр ко второй точке</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Не заканчивать линию на второй точке</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Параллельно X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Параллельно Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Скрыть эту линию</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Добавить линию</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Сохранить линию</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Удалить выбранную линию</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Название функции</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Выберите первый аргумент</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Выберите второй аргумент</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Выберите третий аргумент</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Выберите четвёртый аргумент</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Стандартное значение</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Направление прямого угла</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Добавить функцию</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Сохранить функцию</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Удалить выбранную функцию</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Показать все точки</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Добавить справочный рисунок</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Список точек:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Пред. точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>След. точка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Изменить название анализа</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Изменить точки</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Изменить линии</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Изменить функции</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Изменить справочные рисунки</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Стандартный справа</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Стандартный слева</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Стандартный (рус.)</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Файлы изображений (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Сохранить XML цефалометрии как</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Выберите точку</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Выберите линию</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Выберите функцию</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Тип функции не выбран</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Ошибка сохранения функции</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Аргументы функции не могут совпадать</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Аргументы функции не выбраны</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Ошибка добавления функции</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Название функции не задано</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Обозначение функции не задано</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Функция с таким названием уже существует</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Функция с таким обозначением уже существует</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Отклонение функции задано неверно. Это должно быть число, отличное от 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Сохранить функцию как новую</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Выберите проецируемую точку</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Выберите линию для проекции</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Выберите точку для поворота</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Выберите центральную точку</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Выберите центр поворота</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Выберите точку для поворота</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Выберите линию для проекции</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Выберите проецируемую точку</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Выберите первую точку для середины</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Выберите вторую точку для середины</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Выберите первую пересекающуюся линию</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Выберите вторую пересекающуюся линию</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Линии не могут совпадать</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Ошибка добавления точки</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Название точки не задано</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Обозначение точки не задано</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Точка с таким названием уже существует</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Точка с таким обозначением уже существует</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Сохранить точку как новую</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Ошибка удаления точки</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Точка используется в функции!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Ошибка добавления линии</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Выберите точки линии</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Выбранные точки линии должны различаться</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Название линии не задано</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Обозначение линии не задано</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Линия с таким обозначением уже существует</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Линия с этими точками уже существует: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Сохранить линию как новую</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Линия с таким названием уже существует</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Выберите модели для совмещения</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Первая модель</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Вторая модель</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Учётная запись клиента</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Суффикс кода</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Отображаемое имя</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Аттачменты</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Брекеты</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Скрыть десну</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Брекеты на дугах</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Только выбранный зуб</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Только контуры</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Обновить окклюзию</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Вторая точка вращения</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Ограничение перемещения</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Загрузить аттачмент</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Загрузить негативный аттачмент</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Аттачмент из каталога</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Скрыть аттачменты</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Скрыть негативные аттачменты</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Скрыть другие аттачменты</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Столкновения</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Проникновение</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Запустите сегментацию: модель будет проанализирована, и вы выберете режим.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Нижняя челюсть: отметьте не менее четырёх точек вокруг каждого нижнего зуба, затем нажмите «Далее».</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Верхняя челюсть: проверьте контуры; создайте или отметьте заново недостающие.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Нижняя челюсть: проверьте контуры; создайте или отметьте заново недостающие.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Верхняя челюсть: задайте конус каждого зуба.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Нижняя челюсть: задайте конус каждого зуба.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Зубы вырезаны. Нажмите «Далее», чтобы подготовить сетап.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Верхняя челюсть: выберите зуб и отметьте вокруг него не менее четырёх точек; затем следующий зуб. По окончании нажмите «Далее».</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Отменить сегментацию</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Выберите зуб выше, затем щёлкните правой кнопкой не менее четырёх точек на десне вокруг него. Точку можно перетащить левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Удалить контур</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Точки контура, следующие за перетаскиваемой точкой с каждой стороны</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Создать контур</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Принять контуры</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Найти контуры</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Размер конуса</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Поворот конуса</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Чтобы изменить ось зуба, выберите зуб на вкладке контуров.
Затем добавьте конусы.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Чтобы начать задавать контуры, выберите зуб на вкладке контуров.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Чтобы изменить ось зуба, выберите зуб на вкладке контуров.
Затем вырежьте зубы.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Создать элайнеры</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Шаги элайнеров от начального до конечного положения</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Создать по положениям</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Шаги элайнеров через все положения между начальным и конечным</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Обязательные шаги</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Наибольшее перемещение между двумя обязательными шагами</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> град.</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Наибольший поворот между двумя обязательными шагами</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Рассчитать шаги</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Предыдущий обязательный шаг</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Следующий обязательный шаг</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Импорт аттачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Выберите зуб-носитель</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файлы моделей (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Объекты не найдены</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Не удаётся установить брекеты на дугу</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на нижнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на верхнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Нельзя установить брекеты на дуги: для этих дуг нет разрешения</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментация зубов не удалась!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Нет контуров</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Задайте хотя бы один контур</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Проверьте контуры на: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Расчёт расстояний сетапа</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Отметьте больше точек.
Не удалось создать контур! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Все контуры приняты!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Все контуры готовы!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Создайте хотя бы 1 контур</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>После принятия существующих контуров задать другие контуры будет невозможно!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Найти контуры для этой модели невозможно.
Попробуйте ручной режим.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Поиск контуров завершён!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Сегментация зубов готова!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Выбрано: НЕТ</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Положения</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Шаг выбранного зуба</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Добавить положение</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Новое положение из текущего расположения зубов</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Сетап по дуге</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Сетап по брекетам</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Сетап по 3D-дуге</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Расстояния между зубами</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Челюсти</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>Мин. [мм]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>Макс. [мм]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>Поворот [град]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Шаги элайнеров</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Макс. перемещение [мм]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Макс. поворот [град]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Только верхняя челюсть</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Только нижняя челюсть</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Показать кривые</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Кривые в глобальной системе</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Моделировать мягкие ткани</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Положение зуба из сетапа</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Положение зуба из модели</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Выбрано: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Изображение поверх сетапа</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Маска...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Ближе</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Наклонять вместе с видом</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Щелчок правой кнопкой ставит точку. Чтобы переместить точку, нажмите на неё левой кнопкой и перетащите.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Масштабирование колесом мыши</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Сбросить точки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Копировать макет</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Изменить название макета</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Только верхняя челюсть (шагов: %1)</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Только нижняя челюсть (шагов: %1)</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Обе челюсти (шагов: %1)</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Исходное положение верхней челюсти</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Исходное положение нижней челюсти</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Положение верхнего элайнера — %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Положение нижнего элайнера — %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Ни один зуб не смещается между исходным и конечным положением: нет шагов элайнеров для создания. Сначала выберите конечное положение сетапа.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Примечание: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задать изображение</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задать новейшую заметку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задать самую старую заметку</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Добавить точку панорамы</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Создать панорамный вид</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Добавить точку перед</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Добавить точку после</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Удалить все точки</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Удалить точку нерва</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Добавить точку нерва перед</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Добавить точку нерва после</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 вида</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 вида</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Вписать вид</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Объём не загружен</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Диагноз поставил:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Если у пациента закончился рост</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>ДИАГНОЗ — скорректировать положение резцов и дождаться пубертата</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Нарушения прикуса</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Сагиттальные</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Трансверзальные</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальные</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Тип аномалии</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Класс I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Класс II, подкласс 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Класс II, подкласс 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Класс III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>скелетный</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>зубоальвеолярный</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Перекрёстный прикус</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Ножницеобразный прикус</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Асимметрия</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>скелетная асимметрия</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>зубоальвеолярная асимметрия</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Глубокий прикус</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Открытый прикус</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Перекрёстный прикус передний/боковой</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Передний открытый прикус</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Наличие молочных зубов</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Эктопическое прорезывание</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Сверхкомплектные зубы</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Задержка прорезывания зубов</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Анкилоз молочных моляров</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Диастема</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Транспозиция</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Первичное нарушение прорезывания</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Травматическое смещение зубов</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Отсутствие постоянных зубов</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Скученность</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Только брекеты</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>скелетная аномалия</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>зубоальвеолярная аномалия</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Взрослый</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Аномалия</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Сопутствующие заболевания</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ортодонтическое лечение</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Лечить</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Дополнительные аппараты</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Не лечить</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Лечение: ортодонтия/пародонтология/протезирование/имплантация</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Необходимо хирургическое лечение</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ортодонтическое лечение (камуфляж)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Рост завершён</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Сопутствующие заболевания</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Дополнительные аппараты</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Эффективность лечения</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ортопедическое лечение</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Проблема роста</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Предварительное лечение</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Наблюдение, затем лечение</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Узкая челюсть</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Без ортопедического эффекта</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Возраст пациента</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Возраст &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Возраст 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Возраст &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Класс 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>В период пубертата</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Пубертат прошёл</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Класс 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Коррекция переднего перекрёстного прикуса</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>ВЧ или НЧ</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Возраст &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Возраст &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Аномалия в семье?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Есть аномалия в семье</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Нет аномалии в семье</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Короткое / длинное лицо</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Лечить </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Пубертат</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>взрослый</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>ребёнок</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Рост пациента завершён</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Сопутствующие заболевания (напр. пародонта, ВНЧС, отсутствие многих зубов, другие), требующие специализированного лечения</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Рост влияет на результаты лечения</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Необходима операция</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Дополнительные аппараты при ортодонтическом лечении (камуфляж)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Необходимо ортопедическое / функциональное лечение</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Рост затрудняет лечение</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Рекомендуется начальное / ограниченное лечение</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Наблюдение, затем ортодонтическое лечение</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Наблюдение, затем ортодонтическое лечение (возможно, камуфляж)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Аномалии 3 класса</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Аномалии 2 класса</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Глубокий прикус/короткое лицо, открытый прикус/длинное лицо</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Необходим ортопедический эффект</translation>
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
        <translation>Аномалия касается:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>ВЧ</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>НЧ</translation>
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
        <translation>Была ли подобная аномалия у кого-либо в семье?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Пациент в периоде пубертата</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Пубертат уже прошёл</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Возможен камуфляж?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Пациент до пубертата или в его начале?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Лицевая маска</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Минипластины Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Проведено</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Возраст: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Квад-хеликс</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Пластинка</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Возраст: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Нёбные имплантаты</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Возраст: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Возраст не имеет значения</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>ДИАГНОЗ</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>ЛЕЧИТЬ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>НЕ лечить</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>НЕ лечить (аппарат)</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Пока НЕ лечить</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>ДИАГНОЗ — дождаться пубертата</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>ДИАГНОЗ — хирургическое лечение</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>ДИАГНОЗ — камуфляжное лечение</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>ДИАГНОЗ — лечение для коррекции переднего перекрёстного прикуса</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Клиническое обследование</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Речь</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Пропорции лица</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Десневая улыбка</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. При улыбке</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Тёмные щёчные коридоры</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Объём движений нижней челюсти</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Пропорции зубов</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Строение десны</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Гигиена полости рта</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Профессиональная гигиена</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Необходимое лечение</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Воспаления</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Прочие заметки</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Рентген</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Воспаление</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограмма</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Цефалограмма</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Рентгенограммы зубов</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Височно-нижнечелюстные суставы</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Рот закрыт</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Рот открыт</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Объёмная томография</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильные</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Неправильные</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Речь правильная</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Речь нарушена</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Чрезмерно ли губа закрывает верхние резцы при улыбке?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>В норме</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограничен</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Десна в норме</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Десна не в норме</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 — плохо</translation>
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
        <translation>5 — хорошо</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Нужна ли профессиональная гигиена?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Гингивит</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Пародонтит</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Прочие заметки?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Направляющий шаблон</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Данные пациента</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Я построил панорамную кривую</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Имплантаты верхней челюсти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Направляющий шаблон</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Выбрать область</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Дополнительная высота</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>С втулками</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Сплошное основание</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Вкладыши</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Диаметр вкладыша</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Высота вкладыша до упора</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Имплантаты</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Абатменты</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Втулки</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Обнаружено следующее:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Нервы не созданы</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Нервы скрыты</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Имплантаты скрыты</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Всё равно создать направляющий шаблон?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Создать направляющий шаблон</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Проверка зон безопасности</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Проверьте расстояние между</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Ошибка при создании направляющего шаблона</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>При создании некоторых частей направляющего шаблона возникла проблема</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Опрос — ТОЛЬКО ЧТЕНИЕ</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Дата опроса:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Управление FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Инструменты FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Обновить главную папку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Заблокировать файл модели</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Заблокировать и скачать файл модели</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Разблокировать выбранный файл модели</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Удалить этот файл</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Создание папки</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Имя папки: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Сохранить файл как</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Скачивание модели</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Открыть модель</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Открыть скачанную модель?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ЗАБЛОКИРОВАНО для клиента</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Отправлено клиенту на проверку</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Отправлено клиентом</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Принято клиентом</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Весь диапазон</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Кость</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Мягкие ткани</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Дыхательные пути</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Создать 3D-объект</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Самое низкое</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Самое высокое</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Создать маску</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Создать пустую маску</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Добавить точки маски</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Удалить точки маски</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Размер кисти:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Удалить маску</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Без маски</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Диапазон объёма </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Создание 3D-объекта</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостаточно памяти. Попробуйте более низкое качество.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Ошибка создания 3D-объекта</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Недостаточно памяти. Очистить историю отмены и попробовать ещё раз?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Изменить название маски</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Поиск наилучшей окклюзии</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Поиск наилучшей окклюзии для объекта</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Смещение по оси X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Смещение по оси Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Смещение по оси Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Поворот вокруг оси X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Поворот вокруг оси Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Поворот вокруг оси Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Учитывать перемещение в расчётах</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Размер шага (мм)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Учитывать поворот в расчётах</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Размер шага (градусы)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Требуется шагов расчёта: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задать изображение</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задать новейшую заметку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задать самую старую заметку</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Задать минимальное расстояние между зубами</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Задать мезиальную сепарацию зуба</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Задать дистальную сепарацию зуба</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Задать минимальное расстояние между зубами</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Задать дистальную сепарацию зуба (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Сепарация:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Задать мезиальную сепарацию зуба (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Плоскости сетки</translation>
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
        <translation>Положение (мм)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Поворот (градусы)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Законные представители</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Тип документа</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Добавить законного представителя</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Выйти без сохранения?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Удостоверение личности</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Водительское удостоверение</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Другой</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Фамилия: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Тип документа: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Какой тип?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Номер документа: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Номер телефона: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Эл. почта: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Заполните форму</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Заполните обязательные поля</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Ошибка адреса эл. почты</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адрес эл. почты неверен. Проверьте и введите ещё раз</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Поле не заполнено</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Добавить законного представителя без адреса эл. почты?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Открыть файлы DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Загрузить файл модели</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Удалить цоколи</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Удалить скрытые объекты</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Окклюзия</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Разделить объект</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Откройте серию КЛКТ и задайте окно изображения.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 КЛКТ</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Задайте окно объёма так, чтобы была видна кость.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Кость</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Загрузите модели челюстей и сориентируйте их.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Модели</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Покажите одну челюсть и удалите ненужные объекты.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Объекты</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Отметьте линию вокруг модели и отрежьте её цоколь.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Цоколи</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Проверьте модели в четырёх видах.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Виды</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Проверьте окклюзию моделей.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Окклюзия</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Наложите модели на объём КЛКТ.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Совмещение</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Разделите объекты на части.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Разделение</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Гармоническая таблица (Harmony box)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Как добавить новую модель?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Добавить только 3D-модель</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Объединить с другой моделью</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Диаметр имплантата</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Длина имплантата</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Угол абатмента</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Поворот абатмента</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Высота десны</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Длина коронки</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Ведущий абатмент</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Выровнять абатмент</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Два цилиндра</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Направляющая втулка с двумя цилиндрами</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Расстояние между цилиндрами</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Внутренний диаметр втулки</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Длина втулки</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Поворот втулки</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Высота втулки над имплантатом</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Экспорт частей шаблона</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокировано</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Удалить выбранный имплантат?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Проверка зон безопасности</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Проверьте расстояние между</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Папка загрузки %1 отсутствует или недоступна для записи.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Экспортировано объектов: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объекты экспортированы. Не выключайте компьютер до появления следующего сообщения.
Проверьте почту в течение часа</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Следовать за выбранным имплантатом</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Смещение вдоль имплантата</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Конструктор имплантатов</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вкладыш</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Показать все слои</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Слой имплантата</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Количество сегментов</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Смещение слоя</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Введите название производителя.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Введите название линейки.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Введите название имплантата.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Имплантат «%1 - %2 - %3» уже есть в библиотеке имплантатов!
Измените название имплантата.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>У имплантата должен быть хотя бы один сегмент.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[град]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Чертёж имплантата</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Общая высота</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Библиотека имплантатов</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Вакс-ап</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Добавить вакс-ап</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Использовать имплантат</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Удалить выбранный имплантат?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Импортировано имплантатов: %1. Пропущено: %2. Перезаписано: %3.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Импорт библиотеки</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Библиотека имплантатов (*.il);;Библиотека имплантатов (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Импорт успешно завершён</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Импорт имплантатов</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Имплантаты не импортированы.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Ошибка при импорте библиотеки</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Найдено имплантатов для импорта: %1</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Экспорт библиотеки имплантатов</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Экспортировать только выбранные имплантаты [Да] или все имплантаты [Нет]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Библиотека имплантатов (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Ошибка при экспорте библиотеки</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Заблокировать имплантаты</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Защитить имплантаты модели от перемещения паролем</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Имплантаты</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Абатменты</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Вкладыши</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Втулки</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Зоны безопасности</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Заблокировать / разблокировать перемещение</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Назначить верхнечелюстным</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Назначить нижнечелюстным</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Назначить ведущим имплантатом</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Выровнять по ведущему имплантату</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Назначить ведущим абатментом</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Выровнять абатмент по ведущему абатменту</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Блокировка имплантатов</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Имплантаты уже заблокированы!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Найденные скан-абатменты будут добавлены в библиотеку скан-абатментов, а их файлы удалены из папки данных. Продолжить?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Библиотека имплантатов</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Более узкий имплантат</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Более широкий имплантат</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Более короткий имплантат</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Более длинный имплантат</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Сузить</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Расширить</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Укоротить</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Удлинить</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Импорт скан-абатментов</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Изменить имплантат</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Экспорт вкладышей и втулок</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Заменить имплантат</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Импортировать имплантат в библиотеку</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Добавить скан-абатмент</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Удалить скан-абатмент</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Показать абатменты</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Высота десны</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Длина коронки</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Скан-абатмент</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Показать скан-абатменты</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не удалось создать имплантат!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Имплантат с таким названием уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Файлы STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Сохранить вкладыш как</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Сохранить втулку как</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Импорт скан-абатментов</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Найдено скан-абатментов для импорта: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Ошибка при импорте скан-абатментов</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Импорт успешно завершён</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Импортировано скан-абатментов: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Параметры импорта библиотеки имплантатов</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписать библиотеку (удалить текущую и импортировать новую)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Дополнить библиотеку (перезаписать существующие имплантаты)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Дополнить библиотеку (пропустить существующие имплантаты)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Параметры импорта библиотеки скан-абатментов</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписать библиотеку (удалить текущую и импортировать новую)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Дополнить библиотеку (перезаписать существующие скан-абатменты)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Дополнить библиотеку (пропустить существующие скан-абатменты)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Анкеты</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Начать опрос</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Новая анкета</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Заполненные анкеты</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Врачебные осмотры</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Новый врачебный осмотр</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Планы лечения</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Новый план лечения</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Диагнозы</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Новый диагноз</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Новый опрос</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Название опроса:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Добавить вопрос</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Сохранить вопрос</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Вопрос:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Шаблон ответа</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Переместить вопрос вверх</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Переместить вопрос вниз</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Сохранить вопрос как новый</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Ошибка добавления вопроса</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Вопрос пуст</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Ошибка сохранения вопроса</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Ошибка создания</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Название не задано</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Заблокировано паролем</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Блокировка на текущий сеанс</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Перемещение имплантатов</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Перемещение объектов</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Группировка объектов</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Информация о блокировке исследования</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Макропрограмма измерений</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Название макроизмерения</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Макроизмерение</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Тип измерения</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка–точка</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Измерение сагиттальной щели</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Измерение вертикального перекрытия</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка–точка</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Измерение сегмента</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Измерение площади сегмента</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Измерение точка–плоскость</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость–плоскость</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Измерение от опорной точки</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Направляющая линия</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Удалить измерение</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Продолжить выделение</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Завершить выделение</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Показать сечение</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Удалить видимые измерения</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Проецировать выбранное измерение</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Проецировать все измерения</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Не проецировать измерения</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Удалить плоскость</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Удалить видимые плоскости</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Установить вид на плоскость</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Удалить направляющую линию</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Удалить видимые направляющие линии</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Добавить макрос</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Импорт макроса</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Экспорт макроса</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Удалить макрос</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Добавить измерение</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Изменить название и тип</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Обновить положение</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Очистить точки</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Плоскости, сечения и измерения</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Макропрограммы</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Координатные плоскости</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Плоскости</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Направляющие линии</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Макроизмерения</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Добавить новый макрос</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Название макроса:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Макропрограмма</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Эта операция удалит все заметки и фотографии. Продолжить?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Контрольная сумма не найдена</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Сведения о контрольной сумме</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Счётчик изменений</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Цифровая подпись</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Информация о модели</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Модель оригинальная</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Модель была изменена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Набор Motion</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Выберите набор Motion</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Набор Motion %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоповорот модели</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Аппарат</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Библиотека:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Использовать аппарат</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Расстояние от края:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Ангуляция:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Расстояние брекета до края:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Отменить принятие</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Библиотеки Motion не установлены. Поэтому Motion работать не будет.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>У зубов нет измерений. Поэтому Motion работать не будет.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Выберите набор Motion для:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Заменить Motion на:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Положение Motion: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> град.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Сведения о заметке</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Добавить область заметки</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Очистить область заметки</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Печать выбранной заметки</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Печать всех заметок</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Сохранить выбранную заметку</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Сохранить все заметки</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Добавить вложение</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Удалить вложение</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Показывать заметки только активной модели</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Заметки пользователя</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Заметки консультации</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Выберите папку заметок</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Содержание заметки</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Заметка врача</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Заметки из папки модели</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Не удаётся напечатать заметки</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Сохранить заметки в TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Файлы TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Не удаётся открыть выбранный файл для записи</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Вложение PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Удалить это вложение? Операцию нельзя отменить!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Выберите папку заметок</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Все заметки</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Выбранная заметка</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Преобразования относительно центра вращения</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Создать группу из видимых</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Интраоральный</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Найти наилучшую окклюзию</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Блокировка перемещения объектов</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Перемещение объектов уже заблокировано!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Блокировка группировки объектов</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Группировка объектов уже заблокирована!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Экспорт STL-файла для загрузки...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объект экспортирован. Не выключайте компьютер до появления следующего сообщения.
Проверьте почту в течение часа</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Подтверждение загрузки</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Подтвердите, что хотите загрузить «%1»</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Изменить название объекта</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Изменить название группы</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Название объекта:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Площадь поверхности:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>мм^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Объём:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>мм^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Число граней:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Экспорт объекта</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Файлы STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Экспорт STL-файла...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Ошибка разреза</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Ошибка при разрезании геометрии</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Ошибка добавления</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Ошибка при добавлении геометрии</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Нерв</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Изменить диаметр нерва</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Удалить мелкие объекты</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Порог граней:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Назначить объект зубом</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Выберите фантомные зубы</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Перемещать объекты в видах</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Удалить объект</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Изменить цвет объекта</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Удалить все скрытые объекты</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Дублировать объект</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Зеркальная копия объекта</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Показать только верхнюю челюсть с зубами</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Показать только нижнюю челюсть с зубами</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Создать группу из всех видимых объектов</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Удалить группу (разгруппировать объекты)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Изменить цвет группы</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Дублировать группу</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Зеркальная копия группы</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Загрузить объект на сервер</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Загрузить на сервер объект со скан-абатментами</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Вырезать отверстия по вкладышам</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Добавить вкладыши к объекту</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Добавить абатменты к объекту</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Вырезать отверстия по имплантатам</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Создать нерв</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Задать точки нерва</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Сбросить диалог назначения зуба</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Блокировка перемещения объектов</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Блокировка группировки объектов</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Переместить объект до первого контакта</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Добавить фантомный зуб</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Открепить аттачменты</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Сделать текущее положение исходным</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Сбросить преобразование</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Применить преобразование</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Применить преобразование ко всем</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Разделить объект</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Отменить разделение объекта</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Задать точки</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Обратить направление</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Порог граней:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Мин. угол:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Мин. ребро треугольника:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Франкфуртская горизонталь</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Франкфуртская горизонталь:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Две точки Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Две точки Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Отмечайте в этом порядке:
1. Orbitale
2. Правый Porion
3. Левый Porion
4. Точка на средней линии</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Отмечайте в этом порядке:
1. Правый Orbitale
2. Porion
3. Левый Orbitale
4. Точка на средней линии</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Отметить точки ориентации</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Естественное положение головы по текущему виду</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Переднезаднее</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 — хорошее фиссурно-бугорковое смыкание, класс I, II или III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 — менее половины бугра от полного смыкания</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 — половина бугра (бугор к бугру)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальные</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 — нет бокового открытого прикуса</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 — боковой открытый прикус минимум на двух зубах, более 2 мм</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Трансверзальное</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 — нет перекрёстного прикуса</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 — тенденция к перекрёстному прикусу</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 — один зуб в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 — более одного зуба в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 — более одного зуба в ножницеобразном прикусе</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 — совпадает или смещена до четверти ширины нижнего резца</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 — от четверти до половины ширины нижнего резца</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 — более половины ширины нижнего резца</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Нет перекрытия и нет открытого прикуса</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Измеренное перекрытие</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Балл:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Класс перекрытия</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 — перекрытие нижнего резца до одной трети</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 — перекрытие от одной до двух третей</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 — перекрытие от двух третей до полного</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 — перекрытие больше или равно высоте коронки</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Измеренная сагиттальная щель</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Балл:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Передний перекрёстный прикус</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 — нет перекрёстного прикуса</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 — один или несколько зубов в краевом смыкании</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 — один зуб в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 — два зуба в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 — более двух зубов в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Контактная точка</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Балл</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Добавить точку перед</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Добавить точку после</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>Срезы 1 x 1</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>Срезы 2 x 1</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>Срезы 3 x 2</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>Срезы 4 x 3</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Позиционирование имплантата в верхней челюсти</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Позиционирование имплантата в нижней челюсти</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Поперечные срезы объёма вдоль панорамной кривой</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Панорамное изображение объёма</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Центрировать по вертикали</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Пароль слишком короткий (не менее 5 символов)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Неверный пароль!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Родился(-ась)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Лечение</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Лечение завершено</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Начало лечения</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Окончание лечения</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Выбрать фото из изображений модели</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Выбрать фото с диска</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Законные представители…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Заполните как минимум имя и фамилию!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Добавить этого пациента без номера телефона?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Выйти без сохранения?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файлы изображений (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Пациент: %1 %2, возраст: %3</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Добавить название</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Разрешить добавлять предустановленное название к имени файла</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Отменить все</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Левый_профиль</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Левый_полупрофиль</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Анфас</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Правый_полупрофиль</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Правый_профиль</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограмма</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Окклюзия</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Справа_во_рту</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Слева_во_рту</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Экспортировать все изображения</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Калибровать изображение</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Изменить название и описание изображения</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Создать изображение цефалометрии</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Назначить цефалограммой</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Назначить личным</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Сбросить плоскости изображения</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Показать в плавающем окне</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Изображение уже существует</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Измените название изображения</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Добавить изображение в модель</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Ошибка загрузки файла</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла. Формат не распознан.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Удалить изображение?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Применить к новым</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Файлы изображений (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Ошибка сохранения файла</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Выбранное изображение</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Не удалось запустить принтер</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Ноги</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Задний</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Передний</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость–плоскость</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Первая плоскость</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Вторая плоскость</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Проецировать на плоскость</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Проецировать измерения на плоскость</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Проецировать измерения зубов ВЧ на плоскость</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Проецировать измерения зубов НЧ на плоскость</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Измерения дуги</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Верхняя ширина 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Верхняя ширина 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Нижняя ширина 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Нижняя ширина 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Направление нижней высоты</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Направление верхней высоты</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Вершина нижней дуги</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Вершина верхней дуги</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Ширина 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Ширина 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Направление высоты</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Вершина дуги</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Длина верхней дуги</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Длина нижней дуги</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Верхняя высота</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Нижняя высота</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Сохранённые</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Сохранить текущие значения как эталон</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Фантомный зуб</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Заполнить медицинскую карту...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Раздел заполнен</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Раздел пуст</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Раздел заполнен частично</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Раздел не применяется</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>PDF медицинской карты</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>PDF антропометрического протокола</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>PDF цефалометрии...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Медицинская карта</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Сохранить медицинскую карту</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Файл %1 существует. Заменить его?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Не удалось записать PDF медицинской карты в %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Сохранить антропометрический протокол</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Антропометрический протокол</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Не удалось записать протокол в %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Цефалометрия не выполнена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Параметры импорта STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Выберите параметры импорта файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Центрировать 3D-геометрию</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Инвертировать 3D-геометрию</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Масштаб должен быть больше 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Библиотека скан-абатментов</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Использовать скан-абатмент</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Импорт скан-абатментов</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Найдено скан-абатментов для импорта: %1</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Ошибка при импорте библиотеки</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Импортировано скан-абатментов: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Импорт успешно завершён</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Скан-абатменты не импортированы.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задать изображение</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задать новейшую заметку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задать самую старую заметку</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Размер кисти:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Параметры полуавтоматического сетапа</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Верхняя дуга</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Нижняя дуга</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Текущая длина контура: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Текущая ширина 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Текущая ширина 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Текущая высота: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Текущая длина: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Выберите библиотеку брекетов</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Брекеты</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Выберите набор брекетов для верхней дуги</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Выберите набор брекетов для нижней дуги</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Данные пользователя </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Данные отзыва </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Отправить копию отзыва на мою почту</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Ошибка адреса эл. почты</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адрес эл. почты неверен. Проверьте и введите ещё раз</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Сообщение отправлено!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Настройка сочетаний клавиш</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Сочетание для выбранной операции:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Назначить новое сочетание</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Назначить</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Новое сочетание уже назначено для:</translation>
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
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>information</source>
        <translation>информация</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Новые сочетания клавиш заработают после перезапуска программы</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Показать левое сечение объёма</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Показать фронтальное сечение объёма</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Показать правое сечение объёма</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Совместить</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Очистить точки</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Удалить последнюю точку на верхнем виде</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Удалить последнюю точку на нижнем виде</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Совмещать каждую часть отдельно</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Общее преобразование</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Отметить хирургические точки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Отрезать снаружи</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Разрезать верхней плоскостью</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Разрезать нижней плоскостью</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Преобразования</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Ошибка разрезания 3D-объекта</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Проверьте, что положения плоскостей «сзади» и «спереди» находятся вне структуры объекта</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Хирургический шаблон</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Ссылка клиента</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Тип плана виртуальной операции</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Объекты нижней челюсти</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Объекты до лечения</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Объекты после лечения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Переместить вкладку вверх</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Переместить вкладку вниз</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Расположение изображения</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Внутри файла модели</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>В общей папке изображений</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Пакетный режим сегментации зубов</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Удалить невыбранные файлы</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Добавленные файлы</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Добавление файлов в пакетный режим</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Показывать советы</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>План лечения</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Основная проблема</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Нужна ли пациенту предварительная ортодонтическая подготовка?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Диагноз</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. План лечения</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Прочие сведения</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Цель лечения</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Основное описание лечения</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Используемые брекеты</translation>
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
        <translation>Частота визитов</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Рекомендации по лечению</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Рекомендации по ретенции</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Используемые медицинские изделия</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Название изделия</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Срок использования изделия</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Добавить изделие</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Сохранить изделие</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Удалить выбранное изделие</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Добавить сведения об изделии</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Укажите название изделия</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Название дуги</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Срок использования дуги</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Добавить дугу</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Сохранить дугу</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Удалить выбранную дугу</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Добавить сведения о дуге</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Укажите название дуги</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Дополнительное лечение</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Название процедуры</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Срок процедуры</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Добавить процедуру</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Сохранить процедуру</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Удалить выбранную процедуру</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Добавить сведения о процедуре</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Укажите название процедуры</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Заданные последовательности</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Добавить последовательность для скученности &lt; 4 мм</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Добавить последовательность для скученности &gt; 4 мм</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Введите правильное число недель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo, версия 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Поддержка MacOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Отмена и повтор действий во всех функциях</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Поддержка сегментации зубов</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Изменения в виртуальном артикуляторе</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Различные темы оформления</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Новый вид сравнения</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Изменён режим макроизмерений</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Исправлена поддержка прозрачности</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Поддержка нескольких плоскостей</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Новое измерение плоскость–плоскость</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Изменения в заметках пользователя</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Изменения в функции создания снимков</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo, версия 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Добавление и калибровка изображений модели</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Совмещение точек мыщелков по рентгеновскому снимку</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo, версия 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Установка зубов с брекетами на дуги</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Виртуальный артикулятор</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo, версия 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Отключение верхней или нижней челюсти отключает и все связанные с ней подобъекты</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 типа сетки во всех измерениях</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo, версия 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Анализ индекса PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-окклюзия</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo, версия 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Новые языковые версии и их автоматическая обработка</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Инструмент направляющих</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo, версия 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Измерения длины дуги</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Линейка (видимость настраивается)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo, версия 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Улучшена прозрачность зубов</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Масштабирование окклюзиограммы</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Назначить изображение для цефалометрии</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Направление носа</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Длина [мм]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation> град.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation>Движение челюсти</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Мыщелки</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Вращение вокруг правого мыщелка</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Вращение вокруг левого мыщелка</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Вращение вокруг мыщелков</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Поворот правого мыщелка</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Поворот левого мыщелка</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузия</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Угол левого суставного бугорка</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Угол правого суставного бугорка</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Отметить точки мыщелков</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Подвижные объекты</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Рентген</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Положение Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Фронтальный рентгеновский снимок</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Ориентиры</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Выбрать точку</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Открывание</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Латеротрузия</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt спереди</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Жевание справа</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Жевание слева</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Жевание</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Неизвестное исследование</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Высота ВЧ:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Высота НЧ:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Начать сплинт</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Создать сплинт</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Отменить сплинт</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Создание сплинта...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Ошибка создания сплинта</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Ошибка при создании сплинта</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Сплинт</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Контур сплинта снят. Сетка сплинта по нему не строится.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Щёлкните точки контура сплинта на модели (режим «Выбрать точку»).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Куда добавить?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Куда добавить ресурсы?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Основная модель</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Активная модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Недопустимое имя «%1»: имя должно быть одной частью пути, без &quot;/&quot;, &quot;\&quot;, &quot;..&quot; и управляющих символов.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Ошибка FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>FTP-сервер лаборатории не задан.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Не удалось открыть локальный файл %1 для записи.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Не удалось записать локальный файл %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>локальный файл не читается</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Не указан путь к локальному или удалённому файлу.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Локальный файл не существует.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Не удалось удалить существующий файл во временной папке.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Не удалось скопировать файл во временную папку.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Файла %1 нет на сервере.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Не удалось записать файл %1 во временную папку.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Модель проверяется. За подробностями обратитесь в офис Kambrio.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Заказ элайнеров ожидает обработки. За подробностями обратитесь в офис Kambrio.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Неизвестная ошибка. За подробностями обратитесь в офис Kambrio.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введите полное имя пациента</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Не удалось удалить файл во временной папке.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Есть необработанный заказ. Начать новый процесс для этой модели?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Заказ уже оформлен. За подробностями обратитесь в офис Kambrio</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Эти папки на сервере лаборатории имеют недопустимые имена и были пропущены: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Загрузка %1 не завершена: %2; локальный файл не изменён.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Загрузка %1 не завершена или повреждена: %2; локальный файл не изменён.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>В поток не передана геометрия</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Не удаётся записать PDF-файл</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Идёт создание диаграммы</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрия не загружена</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Нет именованных матриц</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Нет зубов</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> верхняя — объединена</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> нижняя — объединена</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> верхняя — объединение ГОТОВО</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> нижняя — объединение ГОТОВО</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Не удалось объединить %1: булева операция над %2 не дала замкнутой сетки. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Нет шага сетапа для объединения: сначала создайте сетап.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>у него нет граней</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>его открытые рёбра не образуют замкнутого контура</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>открытый край из %1 рёбер не является простым контуром, если смотреть поперёк него</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>заплатка на его открытом краю пересекала бы челюсть (граней: %1)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>после заплаток остаются открытые рёбра (%1) и рёбра, общие более чем для двух граней (%2)</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>сетка не создана</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Не удалось объединить %1: открытый край скана %2 не удалось замкнуть для объединения (%3). Ничего не добавлено.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Брекет не удалось установить на вестибулярную поверхность зуба %1, и он не был приклеен.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Алгоритм НЕ будет работать: отсутствует зуб или у зуба есть не все измерения</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Просмотр изображения</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не удалось создать имплантат!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Установка имплантата</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>На зубе %1 уже есть имплантат. Заменить его?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>сертификат сервера не является доверенным</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>сертификат сервера выдан для другого имени хоста</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>срок действия сертификата сервера истёк</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>сервер отклонил подключение</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не ответил вовремя</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>имя хоста сервера не найдено</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Сервер недоступен: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>сервер не дал пригодного ответа</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>сервер лаборатории не задан</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Не удалось отправить сообщение</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Не удалось открыть файл

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>почтовый сервер не задан</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>ответ почтового сервера: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Неожиданный ответ SMTP-сервера:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>адрес отправителя или получателя использовать нельзя</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>град.</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Поворот вокруг длинной оси: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Добавить изображение в модель</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла. Формат не распознан.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Одна челюсть</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Все зубы</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Фактическое</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Программа уже запущена!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Больше не показывать.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Последний открытый 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Последний открытый 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Последний открытый 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Последний открытый 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Зона безопасности меньше безопасного значения (%1 мм). Мы не рекомендуем её использовать. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Создание медицинской карты...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Зуб:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>копия</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Анализ модели...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>закрытие отверстий...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Создание набора брекетов...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Создание набора Motion...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Оптимизация...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Добавление конусов...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Удаление мелких объектов...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Экспорт модели...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Врачебный осмотр</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Фронт</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Болтон</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Коркхауз</translation>
    </message>
    <message>
        <source>Model analysis</source>
        <translation>Анализ модели</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Индекс PAR</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Пон</translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation>Попович</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>смещение</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Русский анализ</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Симметрия</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Высоты зубов</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Тонн</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ручной сетап</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Коралловый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Орхидея</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовый</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Томатный</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Лиловый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку контура</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Щёлкните правой кнопкой мыши по точке контура, чтобы добавить новую точку</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Щёлкните правой кнопкой мыши по точке контура, чтобы удалить её</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Виртуальный артикулятор, протрузия: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Виртуальный артикулятор, вращение вокруг мыщелков: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Виртуальный артикулятор, вращение вокруг правого мыщелка: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Виртуальный артикулятор, вращение вокруг левого мыщелка: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Поворот %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Сдвиг %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Щёлкните правой кнопкой мыши по модели, чтобы отметить точку для совмещения</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Вы отметили %n точку</numerusform>
            <numerusform>Вы отметили %n точки</numerusform>
            <numerusform>Вы отметили %n точек</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить хирургическую точку</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку левого мыщелка</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы добавить область заметки</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку правого мыщелка</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку глобальной системы координат</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать объект для разделения</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку измерения</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку макроизмерения</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку направляющей</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку плоскости</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точку симметрии</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Нельзя одновременно отметить больше одной точки по одну сторону от оси «y»</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы отметить точки направляющего шаблона</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Обнаружено столкновение</translation>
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
        <translation>Вырезанные зубы верхней челюсти</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Вырезанные зубы нижней челюсти</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Сегментация зубов...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Построение контуров...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Поиск контуров...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Контур уже создан</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Отметьте не менее 4 точек</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Создание контура зуба...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Создание направляющего шаблона...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Направляющий шаблон</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Вырезание отверстий в объекте...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Разрезание объектов...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Точка–точка</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Площадь сегмента</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Опорная точка</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Точка–плоскость</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Плоскость–плоскость</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Направляющая</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Аттачмент изменён</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Изменение аттачмента может повлиять на текущее лечение элайнерами</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Сетап изменён</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Сетап был изменён. Применение изменений удалит имеющиеся данные элайнеров. Продолжить?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Больше не показывать это предупреждение</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Для %1 достигнуто максимальное число аттачментов</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n неделя</numerusform>
            <numerusform>%n недели</numerusform>
            <numerusform>%n недель</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Выбрать фото из изображений модели</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ОРИГИНАЛ</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Исследование для сравнения</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Совмещение</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Сохранить XML как</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Создание XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Первая верхняя челюсть</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Первая нижняя челюсть</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Вторая верхняя челюсть</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Вторая нижняя челюсть</translation>
    </message>
</context>
</TS>

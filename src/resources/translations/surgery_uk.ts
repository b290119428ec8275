<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Помилка під час збереження PDF-файлу</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>БОЛТОН</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Частковий індекс</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Очік. частковий індекс</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Часткове відхилення</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Індекс ВЩ</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Очік. індекс ВЩ</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Відхилення ВЩ</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Індекс НЩ</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Очік. індекс НЩ</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Відхилення НЩ</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Загальний індекс</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Очік. загальний індекс</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Загальне відхилення</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>ТОНН</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Виміряний індекс</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Очікуваний індекс</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Верхня вимір.</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Верхня очік.</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Верхнє відхилення</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Нижня вимір.</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Нижня очік.</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Нижнє відхилення</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ФРОНТ</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Фронтальне співвідношення</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Місце ВЩ PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Місце ВЩ I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Місце ВЩ CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Місце ВЩ разом</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубів ВЩ PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубів ВЩ I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубів ВЩ CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Ширина зубів ВЩ разом</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Резерв ВЩ PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Резерв ВЩ I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Резерв ВЩ CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Резерв ВЩ разом</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Нарощування / сепарація</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Місце НЩ PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Місце НЩ I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Місце НЩ CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Місце НЩ разом</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубів НЩ PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубів НЩ I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубів НЩ CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Ширина зубів НЩ разом</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Резерв НЩ PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Резерв НЩ I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Резерв НЩ CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Резерв НЩ разом</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>ЛУНДСТРЕМ</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>ВЩ S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>ВЩ S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>ВЩ S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>ВЩ СУМА 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>ВЩ S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>ВЩ S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>ВЩ S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>ВЩ СУМА 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Невідповідність ВЩ</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>НЩ S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>НЩ S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>НЩ S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>НЩ СУМА 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>НЩ S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>НЩ S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>НЩ S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>НЩ СУМА 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Невідповідність НЩ</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>ПОН</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Сума верхніх різців</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>ВЩ передн. вимір.</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>ВЩ передн. очік.</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>ВЩ передн. відхилення</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>ВЩ задн. вимір.</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>ВЩ задн. очік.</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>ВЩ задн. відхилення</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>НЩ передн. вимір.</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>НЩ передн. очік.</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>НЩ передн. відхилення</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>НЩ задн. вимір.</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>НЩ задн. очік.</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>НЩ задн. відхилення</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>ПОПОВИЧ</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Сума нижніх різців</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>ВЩ справа вимір.</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>ВЩ справа очік.</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>ВЩ справа відхилення</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>ВЩ зліва вимір.</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>ВЩ зліва очік.</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>ВЩ зліва відхилення</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>НЩ справа вимір.</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>НЩ справа очік.</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>НЩ справа відхилення</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>НЩ зліва вимір.</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>НЩ зліва очік.</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>НЩ зліва відхилення</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>КОРКГАУЗ</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>ВЩ вимір.</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>ВЩ очік.</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>НЩ вимір.</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>НЩ очік.</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>ІНДЕКС PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Зберегти PDF аналізу як</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Пацієнт: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Задайте_в_налаштуваннях</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Сагітальна</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Корональна</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Аксіальна</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Не вдається відкрити файл цефалометрії</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введіть повне ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Неможливо завершити: позначено не всі точки</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Зберегти результат</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Не вдалося записати файл результату %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Файл моделі</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Відкрити файл результату</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Відкрити файл результату?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Хірургічний звіт цефалометрії</translation>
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
        <translation>Переміщення</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Вибрати нотатку</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>не є придатним для читання файлом DICOM</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>не містить зображення</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>належить до іншої серії</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>зображення %1 x %2 пікселів, у серії %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>багатокадровий файл %1 завантажується окремо</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>те саме положення зрізу, що й у %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>той самий номер екземпляра, що й у %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 файл теки не ввійшов до об&apos;єму:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n файл теки не ввійшов до об&apos;єму:</numerusform>
            <numerusform>%n файли теки не ввійшли до об&apos;єму:</numerusform>
            <numerusform>%n файлів теки не ввійшли до об&apos;єму:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  і ще %n</numerusform>
            <numerusform>  і ще %n</numerusform>
            <numerusform>  і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 файл не містить положення зображення: зрізи впорядковано за номерами екземплярів.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n файл не містить положення зображення: зрізи впорядковано за номерами екземплярів.</numerusform>
            <numerusform>%n файли не містять положення зображення: зрізи впорядковано за номерами екземплярів.</numerusform>
            <numerusform>%n файлів не містять положення зображення: зрізи впорядковано за номерами екземплярів.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Усі файли містять одне й те саме положення зображення: зрізи впорядковано за номерами екземплярів.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Зрізи розташовано нерівномірно (на відстані від %1 до %2 мм); в об&apos;ємі використано %3 мм.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>сертифікат сервера не є довіреним</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>сертифікат сервера видано для іншого імені хоста</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>термін дії сертифіката сервера минув</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>сервер відхилив з&apos;єднання</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не відповів вчасно</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>сервер не пропонує зашифрованого з&apos;єднання</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>відповідь сервера не є відповіддю FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Не вдалося завантажити мережеву бібліотеку libcurl: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінійка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Зверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Імплантат</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вкладка</translation>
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
        <translation>Для пошуку знадобиться %1 кроків обчислення, більше ніж %2. Виберіть менше кроків або менше осей.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Пошук найкращої оклюзії...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Перевірка зіткнень
між зубами</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Обчислення кроків сетапу...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Перевірка зон безпеки...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Не вдається вирівняти вибраний абатмент: кут верхнього сегмента був би завеликим</translation>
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
        <translation>Створення XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Обчислення оклюзії...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Обчислення зіткнень...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Видалення об&apos;єкта</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Атачмент</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Перерізу не вдалося закрити поверхню зрізу кожної моделі: деякі частини залишилися відкритими.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Перевірка зіткнень між зубами</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Розділення об&apos;єкта...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Проміжне</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Обчислення відстаней сетапу</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Ззаду</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Правий виросток</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Лівий виросток</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Різцева точка</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Дійсно видалити %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Побудова контурів...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Сегментація зубів...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Додавання конусів...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Відстань між точками %1 і %2:
    %3 мм у першому порівнюваному дослідженні
    %4 мм у другому порівнюваному дослідженні

Перевірте, чи правильно вибрано точки</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Відстань між точками %1 і %2:
    %3 мм на моделі Mivo
    %4 мм в об&apos;ємних даних (файли DICOM)

Перевірте, чи правильно вибрано точки</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Підозрілі точки</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>навколо зуба %1 позначено точок: %2; позначте щонайменше 4</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>контур зуба %1 порожній; виберіть зуб ще раз</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>контур зуба %1 не проходить через точки, позначені навколо нього; перемістіть їх на ясна навколо коронки</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>контур зуба %1 не охоплює точок, позначених навколо нього</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>контур зуба %1 охоплює також зуб %2; позначте точки зуба %1 між цими двома зубами</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>усередині контуру зуба %1 немає коронки; позначте точки навколо основи коронки</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>розріз зуба %1 не замикається навколо його коронки; перевірте його контур</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>верхньої щелепи</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>нижньої щелепи</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>контур зуба %1 проходить уздовж краю скану; позначте його на яснах усередині скану</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>не вдалося розрізати щелепу по контуру зуба %1; перевірте, чи проходить він навколо основи коронки</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Грані «%1» мають суперечливу орієнтацію на ребрах (%2), і узгодити її неможливо (одностороння поверхня). Розрізи, закриття отворів і булеві операції там можуть не вдатися.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>ясна, що залишилися там, де отвір %1 зустрічається з отвором сусіда, перетинають самі себе; поставте точки %1 між зубами трохи далі від точок сусіда</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>скан %1 перетинає сам себе біля %2, а з ним і ясна, що залишилися після розрізання; зуби вирізано</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>копія</translation>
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
        <translation>Не вдалося закрити отвори.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Недостатньо пам&apos;яті, щоб закрити отвори цієї моделі.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Отвір завеликий, щоб його закрити. Модель задана в міліметрах?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n ребро залишилося б відкритим</numerusform>
            <numerusform>%n ребра залишилися б відкритими</numerusform>
            <numerusform>%n ребер залишилися б відкритими</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n ребро було б спільним для більш ніж двох граней</numerusform>
            <numerusform>%n ребра були б спільними для більш ніж двох граней</numerusform>
            <numerusform>%n ребер були б спільними для більш ніж двох граней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>поверхня перетинала б сама себе в %n грані</numerusform>
            <numerusform>поверхня перетинала б сама себе в %n гранях</numerusform>
            <numerusform>поверхня перетинала б сама себе в %n гранях</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Не вдалося закрити отвори: %1. Модель залишено без змін.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>будь-яка латка на краю отвору перетинала б модель</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>отвір із %1 ребер у точці (%2, %3, %4) мм: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Закрито отворів: %1 з %2. Не закрито: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Не вдалося закрити отвори: %1 Модель залишено без змін.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>латка на краю з %1 ребер покрила б %2 мм², більш ніж удвічі більше за %3 мм², які охоплює край</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>латка на краю з %1 ребер виступала б на %2 мм за край розміром %3 мм</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>У дослідженні немає медичної карти.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>У дослідженні немає даних пацієнта.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Медична карта не має імені файлу.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Не вдається створити файл %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Не вдалося запустити запис PDF для %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Не вдалося почати сторінку %1 медичної карти.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Не вдалося записати медичну карту до %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Не вдалося записати медичну карту до %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>копія</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Створити імплантат</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Змінити імплантат</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплантат</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Імпорт бібліотеки</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Експорт бібліотеки</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Не вдається відкрити файл опитування</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Не вдається зберегти файл опитування</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>План лікування</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Створення 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>3D-об&apos;єкт містив би понад %1 трикутників. Спробуйте нижчу якість або вищий поріг.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Немає об&apos;єму, з якого можна створити 3D-об&apos;єкт.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Шари об&apos;єму мають різний розмір.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостатньо пам&apos;яті. Спробуйте нижчу якість.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Створення 3D-об&apos;єкта скасовано.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Жодна частина об&apos;єму не перевищує поріг.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>При порозі %1 поверхнею була б межа самого об&apos;єму, а не структура в ньому. Виберіть вищий поріг.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Файл завеликий для файлу макросу: %1 байт (не більше %2 байт).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Це не файл макросу</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>версія</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Помилка виділення пам&apos;яті</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Завантаження файлу моделі</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Помилка під час завантаження файлу моделі</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Імпорт файлів DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Файли DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Вибраний файл не є коректним файлом DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Пацієнт: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Імпортувати всі файли з теки?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Знайдено файлів DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Завантаження DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Помилка під час завантаження файлів DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Попередження завантаження</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>Пошкоджених файлів: %1, їх замінено.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Об&apos;єднання верхніх зубів</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Об&apos;єднання нижніх зубів</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Медична карта</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Зсув</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Відкрити файл артикулятора</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Файли артикулятора (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Завантаження файлу артикулятора</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Помилка під час завантаження файлу артикулятора</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Не вдалося об&apos;єднати верхню щелепу: булева операція завершилася помилкою на %1. Нічого не додано.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Не вдалося об&apos;єднати нижню щелепу: булева операція завершилася помилкою на %1. Нічого не додано.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файли моделей (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Об&apos;єкти не знайдено</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Імпорт атачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Виберіть зуб-носій</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Вигляд імплантата</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Виберіть файл цефалометрії</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Файли цефалометрії (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Цефалометрія з такою назвою вже існує. Продовжити?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Експорт зображення</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Файл цефалометрії (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Видалити?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Видалити цю цефалометрію? Цю дію не можна скасувати!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Завантажити файл дослідження</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Файли досліджень (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Завантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Помилка під час завантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>До цього випадку не можна додати більше моделей</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Завантажити файл моделі</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Помилка пам&apos;яті</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Підготовка напівпрофесійних моделей...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: автоматична сегментація неможлива.
Спробуйте задати контури зубів вручну.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: сегментацію зубів завершено!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Пакетна сегментація зубів</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Ці файли пропущено, їхній вихідний файл уже існує:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Створити контейнер для диска</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Виберіть теку контейнера для диска</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Файли ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Збереження дослідження</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Помилка під час збереження файлу дослідження</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Створення файлу ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Помилка під час створення файлу ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Нова модель</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Модель змінено.
Зберегти зміни?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Зберегти файл моделі як</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Файл моделі (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Помилка під час збереження файлу моделі</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Файли моделей (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Збереження файлу моделі</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Збереження дослідження</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Цей файл буде збережено на вашому комп&apos;ютері. На сервері Kambrio він не зміниться.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Звіт про напрямний шаблон</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Звіт про хірургічний шаблон</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Загальний огляд випадку</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Ім&apos;я пацієнта: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Номер журналу: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальні (y) зміни відносно франкфуртської горизонталі</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(додатні значення — у корональному напрямку)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагітальні (z) зміни відносно фронтальної площини</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(додатні значення — допереду)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Трансверзальні (x) зміни відносно серединно-сагітальної площини</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(додатні значення — ліворуч)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальні (y) відстані відносно франкфуртської горизонталі</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагітальні (z) відстані відносно фронтальної площини</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Трансверзальні (x) відстані відносно серединно-сагітальної площини</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Імплантати</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Напрямний шаблон</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Властивості імплантата</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Показує або приховує панель властивостей імплантата</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Імпорт STL-файлу верхньої щелепи</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Імпорт STL-файлу нижньої щелепи</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Імпорт STL-файлу</translation>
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
        <translation>Імпорт рентгенівського знімка</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Файли STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Імпорт STL-файлу</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Помилка під час імпорту STL-файлу</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Лист до лабораторії</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Модель вивантажено, але лист із повідомленням для лабораторії не надіслано: %1

Надіслати лист ще раз?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>налаштування пошти лабораторії не заповнено</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Ім&apos;я файлу вивантажуваної моделі</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Експорт STL-файлу для вивантаження...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Вивантаження файлу</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Об&apos;єкт експортовано. Не вимикайте комп&apos;ютер до появи наступного повідомлення.
Перевірте пошту протягом години</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Вивантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантаження</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Модель успішно вивантажено.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клієнта</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Введіть ID КЛІЄНТА, якому потрібно вивантажити цю модель: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Вивантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Створити XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Інструкція із застосування</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Скинути інтерфейс програми</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Імпорт цефалометрії</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Експорт цефалометрії</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Новий файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Закрити файл моделі</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Відкрити дослідження</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Відкрити дослідження для порівняння</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Експортувати видимі об&apos;єкти окремо</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Показати об&apos;єм</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Показати контур</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Показати площини</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Висока якість об&apos;єму</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Показати MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Показати 3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Показати оклюзію</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Оновити оклюзію</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Показати зіткнення</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Показати оклюзійні контакти</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Вигляд DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Панорамний вигляд</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Шість виглядів</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Користувацькі вигляди</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Вигляд суміщення</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Один вигляд</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Чотири вигляди</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Два вигляди</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Вигляд оклюзії</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Обертати об&apos;єкт</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Зсунути об&apos;єкт</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Масштабувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Зсунути центр обертання</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Вибрати точку</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Вигляд спереду</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Вигляд ззаду</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вигляд зліва</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вигляд справа</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вигляд зверху</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вигляд знизу</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Скинути вигляд</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Показати/приховати всі вкладки</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Вкладки за замовчуванням</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Поміняти DICOM справа і зліва</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Поміняти DICOM зверху і знизу</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Поміняти DICOM спереду і ззаду</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Створити 3D-об&apos;єкт з об&apos;єму</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежева</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Сіра</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Відкрити файл моделі для порівняння</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Об&apos;єднати верхні об&apos;єкти</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Об&apos;єднати нижні об&apos;єкти</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Об&apos;єднати верхні об&apos;єкти з вигляду</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Об&apos;єднати нижні об&apos;єкти з вигляду</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Зберегти файл моделі</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показати сітку</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Приховати цоколі</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Приховати ліву сторону</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Приховати праву сторону</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Перспективний вигляд</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Стереовигляд</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показати верхню щелепу</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показати нижню щелепу</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Показати обидві щелепи</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Переріз поточною площиною</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обернений переріз</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Скинути переріз</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Вимірювання точка–площина</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Вимірювання сегмента</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Вимірювання від опорної точки</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальна щілина</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Проєктувати на площину</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Друк вимірювань</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Зсунути поточну площину допереду (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Зсунути поточну площину допереду (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Зсунути поточну площину дозаду (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Зсунути поточну площину дозаду (+0.1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Друк вигляду</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Друк вигляду (білий фон)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Друк моделі, вигляд спереду 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Друк моделі, вигляд зліва 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Друк моделі, вигляд справа 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Друк моделі, вигляд зверху 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Друк моделі, вигляд знизу 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Друк оклюзії</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Заблокувати дослідження</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один вигляд</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Відкрити наступну модель</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Керування моделями</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Вивантажити модель</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Сумістити моделі</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Скасувати суміщення</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Напівавтоматичний сетап</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Завантажити куб</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Завантажити сферу</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Завантажити овал</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Завантажити трапецію</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Кінцеве положення</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-об&apos;єкт</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Сплінт</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Вигляди</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Моделі</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Панелі</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Теми</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Розміри атачментів</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Аналіз</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База даних</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Вакс-ап</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Індекс PAR, верхній правий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Індекс PAR, верхній фронтальний сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Індекс PAR, верхній лівий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Індекс PAR, нижній правий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Індекс PAR, нижній фронтальний сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Індекс PAR, нижній лівий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Індекс PAR, оклюзія в правому бічному відділі:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Індекс PAR, сагітальна щілина:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Індекс PAR, вертикальне перекриття:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Індекс PAR, середня лінія:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Індекс PAR, оклюзія в лівому бічному відділі:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не вдалося записати файл %1.</translation>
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
        <translation>Мезіодистальна ширина зубів:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Мезіодистальна висота зубів:</translation>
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
        <translation>Вимірювання 16–26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Вимірювання 14–24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Вимірювання 36–46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Вимірювання 34–44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Вимірювання Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Перша панель інструментів</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Друга панель інструментів</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Третя панель інструментів</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Цей документ складено на основі клінічного випадку, створеного в програмі %1, і відомостей, введених її користувачем. Користувач програми %1 несе одноосібну відповідальність за клінічний випадок, а також за правильність, повноту й достатність усіх введених відомостей. Цей документ не є порадою компанії %1 та/або її афілійованих осіб і партнерів у жодному конкретному чи загальному випадку і не замінює діагнозу належно кваліфікованого фахівця-стоматолога. Тому %1, її афілійовані особи та партнери прямо виключають будь-яку відповідальність за прямі, непрямі, випадкові, подальші, штрафні чи інші збитки, що виникли внаслідок або у зв&apos;язку з цим документом чи будь-якими помилками або неповнотою відомостей, введених у програму %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Ім&apos;я клієнта</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Посилання клієнта</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>розробники</translation>
    </message>
    <message>
        <source>view</source>
        <translation>вигляд</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Модель 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Оклюзія моделі</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Вимірювання моделі</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Заміна об&apos;єкта</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Виберіть об&apos;єкт</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Помилка імпорту</translation>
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
        <translation>РНОКПП:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Місто:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Країна:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID клініки:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Дата сканування:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>ПАЦІЄНТ</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>ВИПАДОК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Зберегти PDF як</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Помилка під час збереження PDF-файлу</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Обчислення сепарації</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Замовлення успішно оформлено.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Помилка створення 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Діапазон об&apos;єму </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостатньо пам&apos;яті. Спробуйте нижчу якість.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Не вдається відкрити вибраний файл зображення</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Відкрити вікно керування</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Обліковий запис</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Відновити типи об&apos;єктів м&apos;яких тканин</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Експорт атачментів</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Замінити об&apos;єкт</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Завантажити сферу</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Створити PDF із шістьма виглядами</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Імпорт цефалометрії</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Експорт цефалометрії</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Поміняти DICOM зверху і знизу</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поміняти DICOM спереду і ззаду</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Показати MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Виявляти зіткнення</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Для %1 досягнуто максимальної кількості атачментів</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>ПРОТОКОЛ СВЕРДЛІННЯ</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінійка</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Імплантат</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Діаметр імплантата</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Висота імплантата</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Діаметр інструмента</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Висота до упору</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Болтон, загальний індекс: %1 %, очікуваний: %2 %, відхилення: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Болтон, частковий індекс: %1 %, очікуваний: %2 %, відхилення: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрем, ВЩ: S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, невідповідність: %7 мм</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрем, НЩ: S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, невідповідність: %7 мм</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Тонн: %1 %, очікуваний: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, ВЩ: виміряно %1 мм, очікується: %2 мм, відхилення: %3 мм</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, НЩ: виміряно %1 мм, очікується: %2 мм, відхилення: %3 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Коркгауз, очікується для ВЩ: %1 мм, для НЩ: %2 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Коркгауз, відхилення ВЩ: %1 мм, відхилення НЩ: %2 мм</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, ВЩ: очікується %1 мм, зліва виміряно: %2 мм, відхилення зліва: %3 мм, справа виміряно: %4 мм, відхилення справа: %5 мм</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, НЩ: очікується %1 мм, зліва виміряно: %2 мм, відхилення зліва: %3 мм, справа виміряно: %4 мм, відхилення справа: %5 мм</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Пон, сума верхніх різців: %1 мм, очікувана передня ширина: %2 мм, очікувана задня ширина: %3 мм</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, ВЩ: відхилення передньої ширини: %1 мм, відхилення задньої ширини: %2 мм</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, НЩ: відхилення передньої ширини: %1 мм, відхилення задньої ширини: %2 мм</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Фронтальне співвідношення: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Індекс PAR, сума:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Файли моделей (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Файли сіток (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Файли OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Файли PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Файли VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файли зображень (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Об&apos;єднання</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Нічого з верхньої щелепи не показано: покажіть її модель, зуби або атачменти, щоб об&apos;єднати їх.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Нічого з нижньої щелепи не показано: покажіть її модель, зуби або атачменти, щоб об&apos;єднати їх.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Немає видимих об&apos;єктів для експорту.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Моделі набору моделей %1 замінено. У виглядах показано набір моделей %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Спочатку відкрийте дослідження з моделями.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Поріг поверхні (від %1 до %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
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
        <translation>Замовлено</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Виконано</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>В архіві</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Очікує перевірки</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>На перевірці</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Очікує вашого підтвердження</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Обліковий запис користувача</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступний</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запам&apos;ятати мене</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Сервер доступний</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Не вдалося увійти!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Вхід виконано!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Ви увійшли в систему.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID замовлення</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Номер пацієнта</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-моделі</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Статус моделі</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Остання зміна</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Помилка вибору</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Виберіть модель для завантаження</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Зберегти модель як</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Файли Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Завантаження моделі</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Модель завантажено неправильно.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Моделі елайнерів</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Модель лише для читання</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Цю модель буде завантажено в режимі лише для читання.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Це ім&apos;я файлу використати не можна.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Виберіть модель для прийняття</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Уже прийняті замовлення не можна прийняти повторно. Вивантажте модель ще раз, щоб почати нове замовлення, або зв&apos;яжіться з Kambrio для врегулювання цього замовлення</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Замовлення</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Прийняття цієї моделі запустить замовлення елайнерів у Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Ви впевнені, що хочете прийняти?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; локальний файл не змінено.</translation>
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
        <translation>Яскравість</translation>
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
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Попередній крок</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Наступний крок</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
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
        <translation>Змінити кроки щелепи</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Виберіть рядки, у яких зміщується кожна щелепа</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Змінити кроки зуба</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Виберіть рядки, у яких зміщується вибраний зуб</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Обчислити відстані</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Зберегти кроки елайнерів як PDF-діаграму</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Обчислення відстаней для елайнерів</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Зберегти PDF-файл як</translation>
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
        <translation>Ім&apos;я та дата</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Назва випадку:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрію не завантажено</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Немає елайнерів</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Немає зубів</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Немає сетапу</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Обчислення кроку %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Обчислення верхнього кроку %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Обчислення нижнього кроку %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Обчислення сепарації:
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Створити звіт</translation>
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
        <translation>Висота %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Виміряний індекс</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Очікуваний індекс</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Верхні різці, вимір.</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Верхні різці, очік.</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Верхні різці, відхилення</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Нижні різці, вимір.</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Нижні різці, очік.</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Нижні різці, відхилення</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Частковий індекс</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Очікуваний частковий індекс</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Часткове відхилення</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Сума верхніх шести</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Нижні шість, очік.</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Нижні шість, надлишок</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Сума нижніх шести</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Верхні шість, очік.</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Верхні шість, надлишок</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Загальний індекс</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Очікуваний загальний індекс</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Загальне відхилення</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Сума верхніх дванадцяти</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Нижні дванадцять, очік.</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Нижні дванадцять, надлишок</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Сума нижніх дванадцяти</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Верхні дванадцять, очік.</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Верхні дванадцять, надлишок</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Фронтальне співвідношення</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Місце ВЩ PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Місце ВЩ I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Місце ВЩ CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Місце ВЩ разом</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Резерв ВЩ PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Резерв ВЩ I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Резерв ВЩ CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Резерв ВЩ разом</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>ВЩ: нарощування / сепарація</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Місце НЩ PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Місце НЩ I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Місце НЩ CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Місце НЩ разом</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Резерв НЩ PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Резерв НЩ I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Резерв НЩ CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Резерв НЩ разом</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>НЩ: нарощування / сепарація</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубів ВЩ PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубів ВЩ I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубів ВЩ CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Ширина зубів ВЩ разом</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубів НЩ PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубів НЩ I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубів НЩ CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Ширина зубів НЩ разом</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Сума верхніх різців (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>ВЩ фронтально, вимір.</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Очікувана передня ширина</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>ВЩ фронтально, відхилення</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>ВЩ у бічному відділі, вимір.</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Очікувана задня ширина</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>ВЩ у бічному відділі, відхилення</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>НЩ фронтально, вимір.</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>НЩ фронтально, відхилення</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>НЩ у бічному відділі, вимір.</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>НЩ у бічному відділі, відхилення</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>ВЩ справа вимір.</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>ВЩ справа відхилення</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>ВЩ зліва вимір.</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>ВЩ зліва відхилення</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Верхня очік. (справа)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Верхня очік. (зліва)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>НЩ справа вимір.</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>НЩ справа відхилення</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>НЩ зліва вимір.</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>НЩ зліва відхилення</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Нижня очік. (справа)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Нижня очік. (зліва)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Сума нижніх різців</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>ВЩ очік.</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Відхилення ВЩ</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>ВЩ вимір.</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>НЩ очік.</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Відхилення НЩ</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>НЩ вимір.</translation>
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
        <translation>Кут 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Кут 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Різниця 36/46 BC і 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показати всі</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Вісь за сіткою</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Нова вісь</translation>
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
        <translation>Просторово</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Уздовж сітки</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Верхній правий сегмент</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Верхній фронтальний сегмент</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Верхній лівий сегмент</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Нижній правий сегмент</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Нижній фронтальний сегмент</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Нижній лівий сегмент</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Оклюзія в правому бічному відділі</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальна щілина</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Середня лінія</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Оклюзія в лівому бічному відділі</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи замала&lt;/b&gt; відносно загальної ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи завелика&lt;/b&gt; відносно загальної ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи замала&lt;/b&gt; відносно загальної ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи завелика&lt;/b&gt; відносно загальної ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи замала&lt;/b&gt; відносно ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи завелика&lt;/b&gt; відносно ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи замала&lt;/b&gt; відносно ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи завелика&lt;/b&gt; відносно ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Частковий аналіз:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Загальний аналіз:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Щоб почати аналіз, виберіть зуб на вкладці аналізу.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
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
        <translation>%1: сума S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1: сума S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1: невідповідність</translation>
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
        <translation>Результат аналізу</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Напівавтоматична сегментація</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ручна сегментація</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Автоматична сегментація цієї моделі неможлива.
Спробуйте задати контури зубів вручну.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Виберіть режим сегментації.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Зуби вирізано.
 Перейдіть до «Сегментація зубів», щоб додати конуси.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Сегментацію зубів завершено!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Вимірювання брекетів</translation>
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
        <translation>Колір фону</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Колір сітки</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Дуга ВЩ</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Вимірювання дуги ВЩ</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Дуга НЩ</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Вимірювання дуги НЩ</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Активне вимірювання</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Вісь симетрії</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Симетрія ВЩ зліва</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Симетрія ВЩ справа</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Симетрія НЩ зліва</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Симетрія НЩ справа</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Активна горизонтальна площина</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Активна сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Активна фронтальна площина</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Точки контуру зуба</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Незавершені контури зубів</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Контури зубів</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Вісь зуба</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Дуга ВЩ 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Дуга НЩ 3D</translation>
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
        <translation>Жовта дуга брекетів</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Синя дуга брекетів</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Червона дуга брекетів</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Атачмент</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Точка тиску</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Інші елементи</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Базова модель</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Ясна</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> ОК </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Скасувати </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Відновити типові </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>З операційної системи</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Максимальний розмір доданих зображень (у пікселях)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Не обрізати зображення</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Не застосовувати до рентгенограм</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Формат позначення зубів:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Відстань між очима в стереорежимі (мм)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Максимальне значення червоного в стереорежимі</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Максимальне значення блакитного в стереорежимі</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Початковий поворот сагітальних виглядів (у градусах)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Крок зсуву в режимі після позиціювання</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Дозволити запуск лише однієї копії програми</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Показувати лінійку</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Показувати систему координат</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Експортувати вимірювання та аналіз у файл XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Завжди експортувати статистику оклюзії у файл XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Показувати площини після завершення вимірювань</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Створювати сегменти індексу PAR з вимірювань зубів</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Блискучі моделі</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Показувати поради</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Користувацький віджет під час запуску</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Увімкнути режим користувацького віджета</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Увімкнути режим вкладок</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Повідомляти про нову версію під час запуску</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Висота різців</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Крок повороту (у градусах)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Крок переміщення (у мм)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Коефіцієнт зміщення м&apos;яких тканин</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Розмір площини вимірювання</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Прозорість площини вимірювання</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Розмір точки вимірювання</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Показувати лише контур імплантата</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Переміщати й обертати імплантати в 3D-вигляді</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Показувати відомості під час імпорту DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Розмір площини</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Завжди відкривати моделі з такої теки</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Вибрати  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Використовувати адресу оновлень</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Шляхи</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Сітка площини XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Сітка площини YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Сітка площини ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Показувати сітку під час запуску</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Перша додаткова мітка зображення</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Друга додаткова мітка зображення</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Третя додаткова мітка зображення</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Четверта додаткова мітка зображення</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>П&apos;ята додаткова мітка зображення</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Використовувати цю мітку</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Вибрати значок</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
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
        <translation>Користувач FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Пароль FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Дозволити FTP без шифрування, якщо сервер не підтримує TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Увага: без TLS пароль FTP, імена пацієнтів і дослідження передаються без шифрування і можуть бути прочитані дорогою.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Керування теками FTP лабораторії</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Сервер служби лабораторії</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>SMTP-сервер</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Користувач SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Пароль SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Поштова скринька для замовлень</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Сервер оновлень</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Поштова скринька для відгуків</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>SMTP-сервер для відгуків</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Пароль SMTP для відгуків</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Лише системні сертифікати</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Центр сертифікації лабораторії</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Сертифікати (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>З цього файлу не вдається прочитати жодного сертифіката; він не вважатиметься довіреним.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n сертифікат вважається довіреним на додачу до системних.</numerusform>
            <numerusform>%n сертифікати вважаються довіреними на додачу до системних.</numerusform>
            <numerusform>%n сертифікатів вважаються довіреними на додачу до системних.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Лабораторія</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Кістка </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Дуги ВЩ</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Дуги НЩ</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Виберіть значок для мітки</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Зона безпеки менша за безпечне значення (%1 мм). Ми не рекомендуємо її використовувати. Все одно продовжити?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Щоб застосувати налаштування, перезапустіть програму</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Значення зубів</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Форми дуги</translation>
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
        <translation>Файли зображень (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показати брекети</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Показати дуги</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Обчислити початок і кінець дуг</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Форма дуги</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Початок відсікання</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Кінець відсікання</translation>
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
        <translation>Положення X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Положення Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Положення Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Зсув середньої точки</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Болтон</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Показати Болтона</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номери</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Нічого</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Довжина дуги</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Ширина зубів</translation>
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
        <translation>(НЕ ВИЗНАЧЕНО)</translation>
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
        <translation>Дуги вже починаються й закінчуються в крайніх контактних точках зубів (або жоден зуб не має обох контактних точок): нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Анімація віртуального артикулятора</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузія</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Обертання навколо виростків</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Обертання навколо правого виростка</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Обертання навколо лівого виростка</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Дослідження в артикуляторі</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Туди й назад</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Обчислити оклюзію</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Мінімальне значення</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Максимальне значення</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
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
        <translation>градуси</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Редагування атачмента</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Вибір атачмента</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Заглиблений</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Виберіть тип</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Виберіть форму</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Виберіть розмір</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положення</translation>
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
        <translation>Дозволити вільне переміщення</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Вимірювання брекетів</translation>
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
        <translation>Положення брекета</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Крок переміщення:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Крок повороту:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>За годинниковою</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Проти годинникової</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Набір брекетів</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Виберіть набір брекетів</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Зняти брекети</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Копіювати положення з...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоповорот моделі</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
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
        <translation>Бібліотека:</translation>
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
        <translation>Використати брекет</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Відстань до краю:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Ангуляція:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Відстань до попереднього:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Уточнення увімк.</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Положення перерізу:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Відстань до краю:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Усередину</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Назовні</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Вимірювання брекетів</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Прийняти і дуги</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Прийняти всі</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Прийняти верхні брекети</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Прийняти нижні брекети</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Брекети на дугах</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Встановити на дугу, перевірити зіткнення</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Встановити на дугу, скинути положення</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Список використаних брекетів</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Список каталогу</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Надіслати модель на сервер!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Створити XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Скасувати прийняття</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Уточнення вимк.</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Скасувати прийняття верхніх брекетів</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Скасувати прийняття нижніх брекетів</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (справа)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (зліва)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Бібліотеки брекетів не встановлено. Тому IPA не працюватиме.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Зуби не мають вимірювань. Тому IPA не працюватиме.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Виберіть набір брекетів для:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Замінити брекет на:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Положення брекета: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Зберегти XML брекетів як</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файли XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не вдалося записати файл %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Не можна встановити брекети на нижню дугу: для цієї дуги немає дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Не можна встановити брекети на верхню дугу: для цієї дуги немає дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Не можна встановити брекети на дуги: для цих дуг немає дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Не вдається встановити брекети на дугу</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Перевірка зіткнень між зубами</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Копіювати положення</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Копіювати з:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Брекети, використані в цьому випадку:</translation>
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
        <translation>Результати цефалометрії</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Позначення</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Очікуване</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Відхилення</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Діагноз</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Результати у файл</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Скинути всі точки</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Показувати назви точок</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Показувати довідковий рисунок</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрувати</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Малювати м&apos;які тканини</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Стерти м&apos;які тканини</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Допоміжна лінія</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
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
        <translation>Розмір точки</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Розмір підпису</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Скинути корекцію</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Допоміжні лінії</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Рухати вздовж допоміжної лінії</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Трасування</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточна</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Для порівняння</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Лінії</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>М&apos;які тканини</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Порівняти значення</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Хірургічний звіт</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Порівняння</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Поточна</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Виберіть першу точку калібрування</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Виберіть другу точку калібрування</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Змінити назву лінії</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Створення цефалометрії</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Змінити цефалометрію</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Цефалометрія неможлива без зображення для цефалометрії.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Відкалібрувати зображення? Без калібрування лінійні результати аналізу будуть недоступні</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Перезаписати наявну цефалометрію, виконану на цьому зображенні?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Помилка файлу</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Не вдається завантажити файл цефалометрії</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Не вдається завантажити цефалометрію: некоректний файл XML</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Позначення</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Додати зображення з результатами?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Введіть назву зображення:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Зображення для цефалометрії не задано</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Неможливо завершити: позначено не всі точки</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>У цьому наборі моделей немає зображень. Цефалометричний рентгенівський знімок є в наборі моделей %1: виберіть цей набір, щоб виконати трасування.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>У цьому наборі моделей немає зображень. Зображення є в наборі моделей %1: виберіть цей набір або додайте рентгенівський знімок до цього набору на панелі «Зображення».</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>У цьому наборі моделей немає зображень. Спочатку додайте рентгенівський знімок на панелі «Зображення».</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Виберіть першу точку</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Виберіть другу точку</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Виберіть тип функції</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Відстань точка–точка</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Відстань точка–лінія</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Відстань лінія–лінія</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Кут за 3 точками</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Кут між 2 лініями</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Відстань точка–точка на площині</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Пропорція</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Відстань точка–точка на площині зі знаком, з опорною точкою</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Кут за 3 точками зі знаком</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Відстань від точки до лінії зі знаком</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Різниця довжин відрізків</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Сума функцій</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Назва точки</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Позначення</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Проєктувати точку на лінію</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Середня точка</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Перетин ліній</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Повернути точку</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Приховати цю точку</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Додати точку</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Зберегти точку</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Видалити вибрану точку</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Назва лінії:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Позначення:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Перпендикуляр до першої точки</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Не закінчувати лінію на першій точці</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Перпендикуляр до другої точки</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Не закінчувати лінію на другій точці</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Паралельно X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Паралельно Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Приховати цю лінію</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Додати лінію</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Зберегти лінію</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Видалити вибрану лінію</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Назва функції</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Виберіть перший аргумент</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Виберіть другий аргумент</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Виберіть третій аргумент</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Виберіть четвертий аргумент</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Стандартне значення</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Напрямок прямого кута</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Додати функцію</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Зберегти функцію</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Видалити вибрану функцію</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Показати всі точки</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Додати довідковий рисунок</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Список точок:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Попер. точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Наст. точка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Змінити назву аналізу</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Змінити точки</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Змінити лінії</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Змінити функції</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Змінити довідкові рисунки</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Стандартний справа</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Стандартний зліва</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Стандартний (рос.)</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Файли зображень (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Зберегти XML цефалометрії як</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файли XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Виберіть точку</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Виберіть лінію</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Виберіть функцію</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Тип функції не вибрано</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Помилка збереження функції</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Аргументи функції не можуть збігатися</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Аргументи функції не вибрано</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Помилка додавання функції</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Назву функції не задано</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Позначення функції не задано</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Функція з такою назвою вже існує</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Функція з таким позначенням уже існує</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Відхилення функції задано неправильно. Це має бути число, відмінне від 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Зберегти функцію як нову</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Виберіть точку для проєкції</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Виберіть лінію для проєкції</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Виберіть точку для повороту</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Виберіть центральну точку</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Виберіть центр повороту</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Виберіть точку для повороту</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Виберіть лінію для проєкції</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Виберіть точку для проєкції</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Виберіть першу точку для середини</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Виберіть другу точку для середини</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Виберіть першу лінію перетину</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Виберіть другу лінію перетину</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Лінії не можуть збігатися</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Помилка додавання точки</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Назву точки не задано</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Позначення точки не задано</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Точка з такою назвою вже існує</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Точка з таким позначенням уже існує</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Зберегти точку як нову</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Помилка видалення точки</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Точка використовується у функції!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Помилка додавання лінії</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Виберіть точки лінії</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Вибрані точки лінії мають бути різними</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Назву лінії не задано</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Позначення лінії не задано</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Лінія з таким позначенням уже існує</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Лінія з цими точками вже існує: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Зберегти лінію як нову</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Лінія з такою назвою вже існує</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Виберіть моделі для суміщення</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Перша модель</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Друга модель</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Обліковий запис клієнта</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Прізвище</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Суфікс коду</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Відображуване ім&apos;я</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Атачменти</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Брекети</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Приховати ясна</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Брекети на дугах</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Лише вибраний зуб</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Лише контури</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Оновити оклюзію</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Друга точка обертання</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Обмеження переміщення</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Завантажити негативний атачмент</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Атачмент із каталогу</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Приховати атачменти</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Приховати негативні атачменти</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Приховати інші атачменти</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Зіткнення</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Проникнення</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Запустіть сегментацію: модель буде проаналізовано, і ви виберете режим.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Нижня щелепа: позначте щонайменше чотири точки навколо кожного нижнього зуба, потім натисніть «Далі».</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Верхня щелепа: перевірте контури; створіть або позначте заново відсутні.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Нижня щелепа: перевірте контури; створіть або позначте заново відсутні.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Верхня щелепа: задайте конус кожного зуба.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Нижня щелепа: задайте конус кожного зуба.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Зуби вирізано. Натисніть «Далі», щоб підготувати сетап.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Верхня щелепа: виберіть зуб і позначте навколо нього щонайменше чотири точки; потім наступний зуб. Після завершення натисніть «Далі».</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Скасувати сегментацію</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Виберіть зуб вище, потім клацніть правою кнопкою щонайменше чотири точки на яснах навколо нього. Точку можна перетягнути лівою кнопкою миші.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Додати точку</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Видалити контур</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетягування</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Точки контуру, що рухаються за перетягуваною точкою з кожного боку</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Створити контур</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Прийняти контури</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Знайти контури</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Розмір конуса</translation>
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
        <translation>Щоб змінити вісь зуба, виберіть зуб на вкладці контурів.
Потім додайте конуси.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Щоб почати задавати контури, виберіть зуб на вкладці контурів.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Щоб змінити вісь зуба, виберіть зуб на вкладці контурів.
Потім виріжте зуби.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Створити елайнери</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Кроки елайнерів від початкового до кінцевого положення</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Створити за положеннями</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Кроки елайнерів через усі положення між початковим і кінцевим</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Обов&apos;язкові кроки</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Найбільше переміщення між двома обов&apos;язковими кроками</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> град.</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Найбільший поворот між двома обов&apos;язковими кроками</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Обчислити кроки</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Попередній обов&apos;язковий крок</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Наступний обов&apos;язковий крок</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Імпорт атачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Виберіть зуб-носій</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файли моделей (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Об&apos;єкти не знайдено</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Не вдається встановити брекети на дугу</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Не можна встановити брекети на нижню дугу: для цієї дуги немає дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Не можна встановити брекети на верхню дугу: для цієї дуги немає дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Не можна встановити брекети на дуги: для цих дуг немає дозволу</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментація зубів не вдалася!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Немає контурів</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Задайте хоча б один контур</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Перевірте контури на: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Обчислення відстаней сетапу</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Позначте більше точок.
Не вдалося створити контур! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Усі контури прийнято!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Усі контури готові!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Створіть хоча б 1 контур</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Після прийняття наявних контурів задати інші контури буде неможливо!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Знайти контури для цієї моделі неможливо.
Спробуйте ручний режим.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Пошук контурів завершено!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Сегментація зубів готова!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Вибрано: НЕМАЄ</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Вихідне положення</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Кінцеве положення</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Крок вибраного зуба</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Додати положення</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Нове положення з поточного розташування зубів</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Сетап за дугою</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Сетап за брекетами</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Сетап за 3D-дугою</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Відстані між зубами</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Вибрані</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Щелепи</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>Мін. [мм]</translation>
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
        <translation>Кроки елайнерів</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Макс. переміщення [мм]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Макс. поворот [град]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидві</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Лише верхня щелепа</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Лише нижня щелепа</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Показати криві</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Криві в глобальній системі</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Моделювати м&apos;які тканини</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Положення зуба із сетапу</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Положення зуба з моделі</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Вибрано: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Зображення поверх сетапу</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Маска...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Наблизити</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Віддалити</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Нахиляти разом з виглядом</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Клацання правою кнопкою ставить точку. Щоб перемістити точку, натисніть на неї лівою кнопкою і перетягніть.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Масштабування коліщатком миші</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Скинути точки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Копіювати макет</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Змінити назву макета</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Лише верхня щелепа (кроків: %1)</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Лише нижня щелепа (кроків: %1)</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Обидві щелепи (кроків: %1)</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Вихідне положення верхньої щелепи</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Вихідне положення нижньої щелепи</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Положення верхнього елайнера — %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Положення нижнього елайнера — %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Жоден зуб не зміщується між вихідним і кінцевим положенням: немає кроків елайнерів для створення. Спочатку виберіть кінцеве положення сетапу.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Примітка: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Ззаду</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Зверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задати нотатку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задати зображення</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задати найновішу нотатку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задати найстарішу нотатку</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задати модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Додати імплантат</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Додати точку панорами</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Створити панорамний вигляд</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Додати точку перед</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Додати точку після</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Видалити всі точки</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Видалити точку нерва</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Додати точку нерва перед</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Додати точку нерва після</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 вигляди</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 вигляди</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Вписати вигляд</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Об&apos;єм не завантажено</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Діагноз поставив:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Якщо в пацієнта завершився ріст</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>ДІАГНОЗ — скоригувати положення різців і дочекатися пубертату</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Порушення прикусу</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Сагітальні</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Трансверзальні</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальні</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Тип аномалії</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Клас I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Клас II, підклас 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Клас II, підклас 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Клас III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>скелетний</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>зубоальвеолярний</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Перехресний прикус</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Ножицеподібний прикус</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Асиметрія</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>скелетна асиметрія</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>зубоальвеолярна асиметрія</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Глибокий прикус</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Відкритий прикус</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Перехресний прикус передній/бічний</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Передній відкритий прикус</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Наявність молочних зубів</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ектопічне прорізування</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Надкомплектні зуби</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Затримка прорізування зубів</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Анкілоз молочних молярів</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Діастема</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Транспозиція</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Первинне порушення прорізування</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Травматичне зміщення зубів</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Відсутність постійних зубів</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Скупченість</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Лише брекети</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>скелетна аномалія</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>зубоальвеолярна аномалія</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблеми</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Дорослий</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Аномалія</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Супутні захворювання</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ортодонтичне лікування</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Лікувати</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Додаткові апарати</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Не лікувати</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Лікування: ортодонтія/пародонтологія/протезування/імплантація</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Необхідне хірургічне лікування</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ортодонтичне лікування (камуфляж)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Ріст завершено</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Супутні захворювання</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Додаткові апарати</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Ефективність лікування</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ортопедичне лікування</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Проблема росту</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Попереднє лікування</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Спостереження, потім лікування</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Вузька щелепа</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Без ортопедичного ефекту</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Вік пацієнта</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Вік &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Вік 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Вік &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Клас 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>У період пубертату</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Пубертат минув</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Клас 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Корекція переднього перехресного прикусу</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>ВЩ або НЩ</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Вік &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Вік &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Аномалія в родині?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Є аномалія в родині</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Немає аномалії в родині</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Коротке / довге обличчя</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Лікувати </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Пубертат</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Пацієнт</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>дорослий</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>дитина</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Ріст пацієнта завершено</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Супутні захворювання (напр. пародонта, СНЩС, відсутність багатьох зубів, інші), що потребують спеціалізованого лікування</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Ріст впливає на результати лікування</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Необхідна операція</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Додаткові апарати під час ортодонтичного лікування (камуфляж)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Необхідне ортопедичне / функціональне лікування</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Ріст ускладнює лікування</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Рекомендовано початкове / обмежене лікування</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Спостереження, потім ортодонтичне лікування</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Спостереження, потім ортодонтичне лікування (можливо, камуфляж)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Аномалії 3 класу</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Аномалії 2 класу</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Глибокий прикус/коротке обличчя, відкритий прикус/довге обличчя</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Необхідний ортопедичний ефект</translation>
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
        <translation>Аномалія стосується:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>ВЩ</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>НЩ</translation>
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
        <translation>Чи була подібна аномалія в когось у родині?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Пацієнт у періоді пубертату</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Пубертат уже минув</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Можливий камуфляж?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Пацієнт до пубертату або на його початку?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Лицева маска</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Мініпластини Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Спостереження</translation>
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
        <translation>Вік: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Квад-хелікс</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Пластинка</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Вік: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Піднебінні імплантати</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Вік: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Вік не має значення</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>ДІАГНОЗ</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>ЛІКУВАТИ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>НЕ лікувати</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>НЕ лікувати (апарат)</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Поки що НЕ лікувати</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>ДІАГНОЗ — дочекатися пубертату</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>ДІАГНОЗ — хірургічне лікування</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>ДІАГНОЗ — камуфляжне лікування</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>ДІАГНОЗ — лікування для корекції переднього перехресного прикусу</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Клінічне обстеження</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Мовлення</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Пропорції обличчя</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Ясенна усмішка</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Під час усмішки</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Темні щічні коридори</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Обсяг рухів нижньої щелепи</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Пропорції зубів</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Будова ясен</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Гігієна порожнини рота</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Професійна гігієна</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Необхідне лікування</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Запалення</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Інші нотатки</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Рентген</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Запалення</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограма</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Цефалограма</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Рентгенограми зубів</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Скронево-нижньощелепні суглоби</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Рот закритий</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Рот відкритий</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Об&apos;ємна томографія</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильні</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Неправильні</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Мовлення правильне</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Мовлення порушене</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Чи надмірно губа закриває верхні різці під час усмішки?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>У нормі</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Обмежений</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Ясна в нормі</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Ясна не в нормі</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 — погано</translation>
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
        <translation>5 — добре</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Чи потрібна професійна гігієна?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Гінгівіт</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Пародонтит</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Інші нотатки?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Напрямний шаблон</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Дані пацієнта</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Я побудував панорамну криву</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Імплантати верхньої щелепи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Напрямний шаблон</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Вибрати ділянку</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Додаткова висота</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>З втулками</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Суцільна основа</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Діаметр вкладки</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Висота вкладки до упору</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Імплантати</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Абатменти</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Втулки</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Виявлено таке:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Нерви не створено</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Нерви приховано</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Імплантати приховано</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Все одно створити напрямний шаблон?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Створити напрямний шаблон</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Перевірка зон безпеки</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Перевірте відстань між</translation>
    </message>
    <message>
        <source>and</source>
        <translation>і</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Помилка під час створення напрямного шаблону</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Під час створення деяких частин напрямного шаблону виникла проблема</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Опитування — ЛИШЕ ЧИТАННЯ</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Дата опитування:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Експорт цефалометрії</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Керування FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Інструменти FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клієнта</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Оновити головну теку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Створити теку</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Заблокувати файл моделі</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Заблокувати й завантажити файл моделі</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Розблокувати вибраний файл моделі</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Видалити цей файл</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Створення теки</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Назва теки: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Зберегти файл як</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Завантаження моделі</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Відкрити модель</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Відкрити завантажену модель?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ЗАБЛОКОВАНО для клієнта</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Надіслано клієнту на перевірку</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Надіслано клієнтом</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Прийнято клієнтом</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Передустановка:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Увесь діапазон</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Кістка</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>М&apos;які тканини</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Дихальні шляхи</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Створити 3D-об&apos;єкт</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Найнижча</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Найвища</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Створити маску</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Створити порожню маску</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Додати точки маски</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Видалити точки маски</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Розмір пензля:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Видалити маску</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Без маски</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Діапазон об&apos;єму </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Створення 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостатньо пам&apos;яті. Спробуйте нижчу якість.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Помилка створення 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Недостатньо пам&apos;яті. Очистити історію скасування і спробувати ще раз?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Змінити назву маски</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Пошук найкращої оклюзії</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Пошук найкращої оклюзії для об&apos;єкта</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Об&apos;єкт</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Кроки</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Зсув по осі X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Зсув по осі Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Зсув по осі Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Поворот навколо осі X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Поворот навколо осі Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Поворот навколо осі Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Враховувати переміщення в обчисленнях</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Розмір кроку (мм)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Враховувати поворот в обчисленнях</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Розмір кроку (градуси)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Потрібно кроків обчислення: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Ззаду</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Зверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задати нотатку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задати зображення</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задати найновішу нотатку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задати найстарішу нотатку</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Задати мінімальну відстань між зубами</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Задати мезіальну сепарацію зуба</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Задати дистальну сепарацію зуба</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Задати мінімальну відстань між зубами</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Відстань:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Задати дистальну сепарацію зуба (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Сепарація:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Задати мезіальну сепарацію зуба (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задати модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Площини сітки</translation>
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
        <translation>Положення (мм)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Поворот (градуси)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Законні представники</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Прізвище</translation>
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
        <translation>Номер телефону</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Додати законного представника</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Підтвердження виходу</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Вийти без збереження?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Посвідчення особи</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Посвідчення водія</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Інший</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Ім&apos;я: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Прізвище: </translation>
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
        <translation>Який тип?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Номер документа: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Номер телефону: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Ел. пошта: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Заповніть форму</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Заповніть обов&apos;язкові поля</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Помилка адреси ел. пошти</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адреса ел. пошти неправильна. Перевірте і введіть ще раз</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Поле не заповнено</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Додати законного представника без адреси ел. пошти?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Відкрити файли DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Завантажити файл моделі</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Видалити цоколі</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Видалити приховані об&apos;єкти</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Оклюзія</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Розділити об&apos;єкт</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Відкрийте серію КПКТ і задайте вікно зображення.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 КПКТ</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Задайте вікно об&apos;єму так, щоб було видно кістку.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Кістка</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Завантажте моделі щелеп і зорієнтуйте їх.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Моделі</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Покажіть одну щелепу й видаліть непотрібні об&apos;єкти.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Об&apos;єкти</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Позначте лінію навколо моделі й відріжте її цоколь.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Цоколі</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Перевірте моделі в чотирьох виглядах.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Вигляди</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Перевірте оклюзію моделей.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Оклюзія</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Накладіть моделі на об&apos;єм КПКТ.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Суміщення</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Розділіть об&apos;єкти на частини.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Розділення</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Таблиця гармонії (Harmony box)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Як додати нову модель?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Додати лише 3D-модель</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Об&apos;єднати з іншою моделлю</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінійка</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Діаметр імплантата</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Довжина імплантата</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Кут абатмента</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Поворот абатмента</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Висота ясен</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Довжина коронки</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Провідний абатмент</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Вирівняти абатмент</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Два циліндри</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Напрямна втулка з двома циліндрами</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Відстань між циліндрами</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Внутрішній діаметр втулки</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Довжина втулки</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Поворот втулки</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Висота втулки над імплантатом</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплантат</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Експорт частин шаблону</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Розблоковано</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Видалити вибраний імплантат?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Перевірка зон безпеки</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Перевірте відстань між</translation>
    </message>
    <message>
        <source>and</source>
        <translation>і</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Тека вивантаження %1 відсутня або недоступна для запису.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Експортовано об&apos;єктів: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Вивантаження файлу</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Об&apos;єкти експортовано. Не вимикайте комп&apos;ютер до появи наступного повідомлення.
Перевірте пошту протягом години</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Стежити за вибраним імплантатом</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Зсув уздовж імплантата</translation>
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
        <translation>Конструктор імплантатів</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінійка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Імплантат</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вкладка</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Показати всі шари</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Шар імплантата</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Кількість сегментів</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Зсув шару</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Введіть назву виробника.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Введіть назву лінійки.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Введіть назву імплантата.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Імплантат «%1 - %2 - %3» уже є в бібліотеці імплантатів!
Змініть назву імплантата.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Імплантат повинен мати хоча б один сегмент.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Діаметр</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[град]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Креслення імплантата</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Загальна висота</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Бібліотека імплантатів</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Вакс-ап</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Додати вакс-ап</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Використати імплантат</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплантат</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Видалити вибраний імплантат?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Імпортовано імплантатів: %1. Пропущено: %2. Перезаписано: %3.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Імпорт бібліотеки</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Бібліотека імплантатів (*.il);;Бібліотека імплантатів (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Імпорт успішно завершено</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Імпорт імплантатів</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Імплантати не імпортовано.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Помилка під час імпорту бібліотеки</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Знайдено імплантатів для імпорту: %1</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Експорт бібліотеки імплантатів</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Експортувати лише вибрані імплантати [Так] чи всі імплантати [Ні]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Бібліотека імплантатів (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Помилка під час експорту бібліотеки</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Заблокувати імплантати</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Захистити імплантати моделі від переміщення паролем</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Імплантати</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Абатменти</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Втулки</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Зони безпеки</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплантат</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Заблокувати / розблокувати переміщення</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Призначити верхньощелепним</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Призначити нижньощелепним</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Призначити провідним імплантатом</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Вирівняти за провідним імплантатом</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Призначити провідним абатментом</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Вирівняти абатмент за провідним абатментом</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Провідний</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Блокування імплантатів</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Імплантати вже заблоковано!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Знайдені скан-абатменти буде додано до бібліотеки скан-абатментів, а їхні файли видалено з теки даних. Продовжити?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Додати імплантат</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Бібліотека імплантатів</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Вужчий імплантат</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Ширший імплантат</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Коротший імплантат</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Довший імплантат</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Звузити</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Розширити</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Укоротити</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Подовжити</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Імпорт скан-абатментів</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Змінити імплантат</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Експорт вкладок і втулок</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Замінити імплантат</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Імпортувати імплантат до бібліотеки</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Додати скан-абатмент</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Видалити скан-абатмент</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Показати абатменти</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Висота ясен</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Довжина коронки</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Скан-абатмент</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Показати скан-абатменти</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не вдалося створити імплантат!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Імплантат із такою назвою вже існує. Перезаписати?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Файли STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Зберегти вкладку як</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Зберегти втулку як</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Не вдається записати файл %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Імпорт скан-абатментів</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Знайдено скан-абатментів для імпорту: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Помилка під час імпорту скан-абатментів</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Імпорт успішно завершено</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Імпортовано скан-абатментів: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Параметри імпорту бібліотеки імплантатів</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписати бібліотеку (видалити поточну та імпортувати нову)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Доповнити бібліотеку (перезаписати наявні імплантати)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Доповнити бібліотеку (пропустити наявні імплантати)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Параметри імпорту бібліотеки скан-абатментів</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписати бібліотеку (видалити поточну та імпортувати нову)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Доповнити бібліотеку (перезаписати наявні скан-абатменти)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Доповнити бібліотеку (пропустити наявні скан-абатменти)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Анкети</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Почати опитування</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Нова анкета</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Заповнені анкети</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Лікарські огляди</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Новий лікарський огляд</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Плани лікування</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Новий план лікування</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Діагнози</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Новий діагноз</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Нове опитування</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Назва опитування:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Додати питання</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Зберегти питання</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Питання:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Шаблон відповіді</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Видалити питання</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Перемістити питання вгору</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Перемістити питання вниз</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Зберегти питання як нове</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Помилка додавання питання</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Питання порожнє</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Помилка збереження питання</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Помилка створення</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Назву не задано</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Заблоковано паролем</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Блокування на поточний сеанс</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Переміщення імплантатів</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Переміщення об&apos;єктів</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Групування об&apos;єктів</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Інформація про блокування дослідження</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Макропрограма вимірювань</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Назва макровимірювання</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Макровимірювання</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Тип вимірювання</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Вимірювання сагітальної щілини</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Вимірювання вертикального перекриття</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Переріз поточною площиною</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обернений переріз</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Скинути переріз</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Вимірювання сегмента</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Вимірювання площі сегмента</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Вимірювання точка–площина</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальна щілина</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Вимірювання від опорної точки</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Напрямна лінія</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Видалити вимірювання</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Продовжити виділення</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Завершити виділення</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Показати переріз</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Видалити видимі вимірювання</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Проєктувати вибране вимірювання</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Проєктувати всі вимірювання</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Не проєктувати вимірювання</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Видалити площину</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Видалити видимі площини</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Установити вигляд на площину</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Видалити напрямну лінію</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Видалити видимі напрямні лінії</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Додати макрос</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Імпорт макросу</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Експорт макросу</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Видалити макрос</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Додати вимірювання</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Виміряти</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Змінити назву і тип</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Оновити положення</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Очистити точки</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Площини, перерізи та вимірювання</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Макропрограми</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показати брекети</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Координатні площини</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Площини</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Напрямні лінії</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Макровимірювання</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Додати новий макрос</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Назва макросу:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Макропрограма</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Видалити вибрані</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Ця операція видалить усі нотатки та фотографії. Продовжити?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Контрольну суму не знайдено</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Відомості про контрольну суму</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Лічильник змін</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Цифровий підпис</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Модель оригінальна</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Модель змінено</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Набір Motion</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Виберіть набір Motion</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Набір Motion %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоповорот моделі</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Апарат</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Бібліотека:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Довжина:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Використати апарат</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Відстань від краю:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Ангуляція:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Відстань брекета до краю:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Скасувати прийняття</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Бібліотеки Motion не встановлено. Тому Motion не працюватиме.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Зуби не мають вимірювань. Тому Motion не працюватиме.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Виберіть набір Motion для:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Замінити Motion на:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Положення Motion: </translation>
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
        <translation>Відомості про нотатку</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Нотатка</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Додати нотатку</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Змінити нотатку</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Додати ділянку нотатки</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Очистити ділянку нотатки</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Видалити нотатку</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Друк вибраної нотатки</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Друк усіх нотаток</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Зберегти вибрану нотатку</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Зберегти всі нотатки</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Додати вкладення</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Видалити вкладення</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Показувати нотатки лише активної моделі</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Нотатки користувача</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Нотатки консультації</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Вкладення</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Виберіть теку нотаток</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Зміст нотатки</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Нотатка лікаря</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Нотатки з теки моделі</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Не вдається надрукувати нотатки</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Зберегти нотатки в TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Файли TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Не вдається відкрити вибраний файл для запису</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Вкладення PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Видалити це вкладення? Операцію не можна скасувати!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Виберіть теку нотаток</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Усі нотатки</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Вибрана нотатка</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Перетворення</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Перетворення відносно центра обертання</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Створити групу з видимих</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Інтраоральний</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Знайти найкращу оклюзію</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Блокування переміщення об&apos;єктів</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Переміщення об&apos;єктів уже заблоковано!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Блокування групування об&apos;єктів</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Групування об&apos;єктів уже заблоковано!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Експорт STL-файлу для вивантаження...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Вивантаження файлу</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Об&apos;єкт експортовано. Не вимикайте комп&apos;ютер до появи наступного повідомлення.
Перевірте пошту протягом години</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Підтвердження вивантаження</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Підтвердьте, що хочете вивантажити «%1»</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Змінити назву об&apos;єкта</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Змінити назву групи</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Властивості об&apos;єкта</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Назва об&apos;єкта:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Площа поверхні:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>мм^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Об&apos;єм:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>мм^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Кількість граней:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Експорт об&apos;єкта</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Файли STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Експорт STL-файлу...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Помилка розрізу</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Помилка під час розрізання геометрії</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Помилка додавання</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Помилка під час додавання геометрії</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Нерв</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Змінити діаметр нерва</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Діаметр:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Видалити дрібні об&apos;єкти</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Поріг граней:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Призначити об&apos;єкт зубом</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Виберіть фантомні зуби</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Переміщувати об&apos;єкти у виглядах</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Видалити об&apos;єкт</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Змінити колір об&apos;єкта</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Видалити всі приховані об&apos;єкти</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Дублювати об&apos;єкт</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Дзеркальна копія об&apos;єкта</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Показати лише верхню щелепу із зубами</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Показати лише нижню щелепу із зубами</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показати всі</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Приховати всі</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Створити групу з усіх видимих об&apos;єктів</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Видалити групу (розгрупувати об&apos;єкти)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Змінити колір групи</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Дублювати групу</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Дзеркальна копія групи</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Вивантажити об&apos;єкт</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Вивантажити об&apos;єкт зі скан-абатментами</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Вирізати отвори за вкладками</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Додати вкладки до об&apos;єкта</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Додати абатменти до об&apos;єкта</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Вирізати отвори за імплантатами</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Створити нерв</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Задати точки нерва</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Скинути діалог призначення зуба</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Блокування переміщення об&apos;єктів</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Блокування групування об&apos;єктів</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Перемістити об&apos;єкт до першого контакту</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Додати фантомний зуб</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Відкріпити атачменти</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Зробити поточне положення вихідним</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимізація</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Скинути перетворення</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Застосувати перетворення</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Застосувати перетворення до всіх</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Розділити об&apos;єкт</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Скасувати розділення об&apos;єкта</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Задати точки</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Змінити напрямок на протилежний</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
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
        <translation>Оптимізація</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Поріг граней:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Мін. кут:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Мін. ребро трикутника:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Франкфуртська горизонталь</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Франкфуртська горизонталь:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Дві точки Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Дві точки Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Позначайте в такому порядку:
1. Orbitale
2. Правий Porion
3. Лівий Porion
4. Точка на середній лінії</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Позначайте в такому порядку:
1. Правий Orbitale
2. Porion
3. Лівий Orbitale
4. Точка на середній лінії</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Позначити точки орієнтації</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Природне положення голови за поточним виглядом</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Передньо-заднє</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 — добре фісурно-горбикове змикання, клас I, II або III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 — менше половини горбика від повного змикання</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 — половина горбика (горбик до горбика)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальні</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 — немає бічного відкритого прикусу</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 — бічний відкритий прикус щонайменше на двох зубах, понад 2 мм</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Трансверзальне</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 — немає перехресного прикусу</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 — тенденція до перехресного прикусу</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 — один зуб у перехресному прикусі</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 — більше одного зуба в перехресному прикусі</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 — більше одного зуба в ножицеподібному прикусі</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Середня лінія</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 — збігається або зміщена до чверті ширини нижнього різця</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 — від чверті до половини ширини нижнього різця</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 — понад половину ширини нижнього різця</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Немає перекриття і немає відкритого прикусу</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Виміряне перекриття</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Бал:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Нове вимірювання</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Клас перекриття</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 — перекриття нижнього різця до однієї третини</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 — перекриття від однієї до двох третин</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 — перекриття від двох третин до повного</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 — перекриття більше або дорівнює висоті коронки</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Сагітальна щілина</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Виміряна сагітальна щілина</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Бал:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Нове вимірювання</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Передній перехресний прикус</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 — немає перехресного прикусу</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 — один або кілька зубів у крайовому змиканні</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 — один зуб у перехресному прикусі</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 — два зуби в перехресному прикусі</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 — більше двох зубів у перехресному прикусі</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Контактна точка</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Бал</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Додати імплантат</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Додати точку перед</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Додати точку після</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>Зрізи 1 x 1</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>Зрізи 2 x 1</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>Зрізи 3 x 2</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>Зрізи 4 x 3</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Позиціювання імплантата у верхній щелепі</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Позиціювання імплантата в нижній щелепі</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Поперечні зрізи об&apos;єму вздовж панорамної кривої</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Панорамне зображення об&apos;єму</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Центрувати по вертикалі</translation>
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
        <translation>Повторіть пароль</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Пароль закороткий (щонайменше 5 символів)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Паролі не збігаються!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Неправильний пароль!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Прізвище:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Народився(-лася)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Місце:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нотатка</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Вулиця</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Будинок</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Місто</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Поштовий індекс</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Лікування</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Лікування завершено</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Початок лікування</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Закінчення лікування</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Вибрати фото із зображень моделі</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Вибрати фото з диска</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Законні представники…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Новий пацієнт</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Заповніть принаймні ім&apos;я та прізвище!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Додати цього пацієнта без номера телефону?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Підтвердження виходу</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Вийти без збереження?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Виберіть зображення</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файли зображень (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Пацієнт: %1 %2, вік: %3</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Відомості про зображення</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Додати назву</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Дозволити додавати попередньо задану назву до імені файлу</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Скасувати все</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрувати</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрізати</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрізати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Лівий_профіль</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Лівий_напівпрофіль</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Анфас</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Усмішка</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Правий_напівпрофіль</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Правий_профіль</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограма</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Оклюзія</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Справа_в_роті</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Зліва_в_роті</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Видалити зображення</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Експорт зображення</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Експортувати всі зображення</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Калібрувати зображення</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Змінити назву та опис зображення</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернути ліворуч</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернути праворуч</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Віддзеркалити по горизонталі</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Віддзеркалити по вертикалі</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрізати зображення</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Друк зображення</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Створити зображення цефалометрії</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Призначити цефалограмою</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Призначити особистим</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передній план</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Скинути площини зображення</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Показати в плаваючому вікні</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Зображення вже існує</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Змініть назву зображення</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Додати зображення до моделі</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Помилка пам&apos;яті</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Помилка завантаження файлу</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файли зображень (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Помилка завантаження файлу. Формат не розпізнано.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Видалити зображення?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Застосувати до нових</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Файли зображень (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Помилка збереження файлу</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Вибране зображення</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Не вдалося запустити принтер</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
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
        <translation>Задній</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Передній</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Перша площина</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Друга площина</translation>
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
        <translation>Проєктувати на площину</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Проєктувати вимірювання на площину</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Проєктувати вимірювання зубів ВЩ на площину</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Проєктувати вимірювання зубів НЩ на площину</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Вимірювання дуги</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Верхня ширина 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Верхня ширина 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Нижня ширина 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Нижня ширина 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Напрямок нижньої висоти</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Напрямок верхньої висоти</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Вершина нижньої дуги</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Вершина верхньої дуги</translation>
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
        <translation>Напрямок висоти</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Вершина дуги</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Довжина верхньої дуги</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Довжина нижньої дуги</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Верхня висота</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Нижня висота</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Збережені</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточна</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Зберегти поточні значення як еталон</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Фантомний зуб</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Віддзеркалити по вертикалі</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Віддзеркалити по горизонталі</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернути ліворуч</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернути праворуч</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Заповнити медичну карту...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Розділ заповнено</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Розділ порожній</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Розділ заповнено частково</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Розділ не застосовується</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>PDF медичної карти</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>PDF антропометричного протоколу</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>PDF цефалометрії...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Медична карта</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Зберегти медичну карту</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Файл %1 існує. Замінити його?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Не вдалося записати PDF медичної карти до %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Зберегти антропометричний протокол</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Антропометричний протокол</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Не вдалося записати протокол до %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Цефалометрію не виконано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Параметри імпорту STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Виберіть параметри імпорту файлу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Центрувати 3D-геометрію</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Інвертувати 3D-геометрію</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Масштаб має бути більшим за 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Бібліотека скан-абатментів</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Використати скан-абатмент</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Імпорт скан-абатментів</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Знайдено скан-абатментів для імпорту: %1</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Помилка під час імпорту бібліотеки</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Імпортовано скан-абатментів: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Імпорт успішно завершено</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Скан-абатменти не імпортовано.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Ззаду</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Зверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задати нотатку</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Змінити нотатку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задати зображення</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задати найновішу нотатку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задати найстарішу нотатку</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задати модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Розмір пензля:</translation>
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
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Параметри напівавтоматичного сетапу</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Верхня дуга</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Нижня дуга</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Поточна довжина контуру: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Поточна ширина 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Поточна ширина 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Поточна висота: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Поточна довжина: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Виберіть бібліотеку брекетів</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Брекети</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Виберіть набір брекетів для верхньої дуги</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Виберіть набір брекетів для нижньої дуги</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Дані користувача </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Дані відгуку </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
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
        <translation>Надіслати копію відгуку на мою пошту</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Помилка адреси ел. пошти</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адреса ел. пошти неправильна. Перевірте і введіть ще раз</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Повідомлення надіслано!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Налаштування комбінацій клавіш</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Комбінація для вибраної операції:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Призначити нову комбінацію</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Призначити</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Нову комбінацію вже призначено для:</translation>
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
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>information</source>
        <translation>інформація</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Нові комбінації клавіш запрацюють після перезапуску програми</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [без дати]</translation>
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
        <translation>Показати лівий переріз об&apos;єму</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Показати фронтальний переріз об&apos;єму</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Показати правий переріз об&apos;єму</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Сумістити</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Очистити точки</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Видалити останню точку на верхньому вигляді</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Видалити останню точку на нижньому вигляді</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Суміщати кожну частину окремо</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Спільне перетворення</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Позначити хірургічні точки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Розрізати</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Відрізати зовні</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Розрізати верхньою площиною</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Розрізати нижньою площиною</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Перетворення</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Помилка розрізання 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Перевірте, що положення площин «ззаду» і «спереду» знаходяться поза структурою об&apos;єкта</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Хірургічний шаблон</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Посилання клієнта</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Тип плану віртуальної операції</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидві</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Об&apos;єкти нижньої щелепи</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Об&apos;єкти до лікування</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Об&apos;єкти після лікування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Перемістити вкладку вгору</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Перемістити вкладку вниз</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Розташування зображення</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>У файлі моделі</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>У загальній теці зображень</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Зберігати пропорції</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюйми</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пікселі</translation>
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
        <translation>Висота</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Пакетний режим сегментації зубів</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Додати файли</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Видалити невибрані файли</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Додані файли</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Додавання файлів до пакетного режиму</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Показувати поради</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>План лікування</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Основна проблема</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Чи потрібна пацієнту попередня ортодонтична підготовка?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Діагноз</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. План лікування</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Інші відомості</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Мета лікування</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Основний опис лікування</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Використані брекети</translation>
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
        <translation>Частота візитів</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Рекомендації щодо лікування</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Рекомендації щодо ретенції</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Використані медичні вироби</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Назва виробу</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Термін використання виробу</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Додати виріб</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Зберегти виріб</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Видалити вибраний виріб</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Додати відомості про виріб</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Вкажіть назву виробу</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Назва дуги</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Термін використання дуги</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Додати дугу</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Зберегти дугу</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Видалити вибрану дугу</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Додати відомості про дугу</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Вкажіть назву дуги</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Додаткове лікування</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Назва процедури</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Термін процедури</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Додати процедуру</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Зберегти процедуру</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Видалити вибрану процедуру</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Додати відомості про процедуру</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Вкажіть назву процедури</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Задані послідовності</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Додати послідовність для скупченості &lt; 4 мм</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Додати послідовність для скупченості &gt; 4 мм</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Введіть правильну кількість тижнів</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo, версія 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Підтримка MacOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Скасування та повторення дій в усіх функціях</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Підтримка сегментації зубів</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Зміни у віртуальному артикуляторі</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Різні теми оформлення</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Новий вигляд порівняння</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Змінено режим макровимірювань</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Виправлено підтримку прозорості</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Підтримка кількох площин</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Нове вимірювання площина–площина</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Зміни в нотатках користувача</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Зміни у функції створення знімків</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo, версія 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Додавання та калібрування зображень моделі</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Суміщення точок виростків за рентгенівським знімком</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo, версія 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Встановлення зубів із брекетами на дуги</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Віртуальний артикулятор</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo, версія 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Вимкнення верхньої або нижньої щелепи вимикає й усі пов&apos;язані з нею підоб&apos;єкти</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 типи сітки в усіх вимірах</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo, версія 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Аналіз індексу PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-оклюзія</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo, версія 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Нові мовні версії та їх автоматична обробка</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Інструмент напрямних</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo, версія 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Вимірювання довжини дуги</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Лінійка (видимість налаштовується)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo, версія 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Покращено прозорість зубів</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Масштабування оклюзіограми</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Перегляд зображення</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрувати</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Призначити зображення для цефалометрії</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Напрямок носа</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Довжина [мм]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Віддзеркалити по вертикалі</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Віддзеркалити по горизонталі</translation>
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
        <translation>Рух щелепи</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Дослідження</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Виростки</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Обертання навколо правого виростка</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Обертання навколо лівого виростка</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Обертання навколо виростків</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Поворот правого виростка</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Поворот лівого виростка</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузія</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Кут лівого суглобового горбка</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Кут правого суглобового горбка</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Позначити точки виростків</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Рухомі об&apos;єкти</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Рентген</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Положення Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Положення Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>Фронтальний рентгенівський знімок</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Положення X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Орієнтири</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Вибрати точку</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Відкривання</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Латеротрузія</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt спереду</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Жування справа</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Жування зліва</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Жування</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Невідоме дослідження</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Висота ВЩ:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Висота НЩ:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Почати сплінт</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Створити сплінт</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Скасувати сплінт</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Створення сплінта...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Помилка створення сплінта</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Помилка під час створення сплінта</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Сплінт</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Контур сплінта знято. Сітка сплінта за ним не будується.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Клацніть точки контуру сплінта на моделі (режим «Вибрати точку»).</translation>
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
        <translation>Куди додати?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Куди додати ресурси?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Основна модель</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Активна модель</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Неприпустиме ім&apos;я «%1»: ім&apos;я має бути однією частиною шляху, без &quot;/&quot;, &quot;\&quot;, &quot;..&quot; і керівних символів.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Помилка FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>FTP-сервер лабораторії не задано.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Не вдалося відкрити локальний файл %1 для запису.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Не вдалося записати локальний файл %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>локальний файл не читається</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Не вказано шлях до локального або віддаленого файлу.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Локальний файл не існує.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Не вдалося видалити наявний файл у тимчасовій теці.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Не вдалося скопіювати файл до тимчасової теки.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Файлу %1 немає на сервері.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Не вдалося записати файл %1 у тимчасову теку.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Модель перевіряється. За подробицями зверніться до офісу Kambrio.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Замовлення елайнерів очікує обробки. За подробицями зверніться до офісу Kambrio.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Невідома помилка. За подробицями зверніться до офісу Kambrio.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введіть повне ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Не вдалося видалити файл у тимчасовій теці.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Є необроблене замовлення. Почати новий процес для цієї моделі?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Замовлення вже оформлено. За подробицями зверніться до офісу Kambrio</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Ці теки на сервері лабораторії мають неприпустимі імена і їх пропущено: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Завантаження %1 не завершено: %2; локальний файл не змінено.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Завантаження %1 не завершено або пошкоджено: %2; локальний файл не змінено.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>До потоку не передано геометрію</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Не вдається записати PDF-файл</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Триває створення діаграми</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрію не завантажено</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Немає іменованих матриць</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Немає зубів</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> верхня — об&apos;єднано</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> нижня — об&apos;єднано</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> верхня — об&apos;єднання ГОТОВО</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> нижня — об&apos;єднання ГОТОВО</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Не вдалося об&apos;єднати %1: булева операція над %2 не дала замкненої сітки. Нічого не додано.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Об&apos;єднання</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Немає кроку сетапу для об&apos;єднання: спочатку створіть сетап.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>він не має граней</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>його відкриті ребра не утворюють замкненого контуру</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>відкритий край із %1 ребер не є простим контуром, якщо дивитися поперек нього</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>латка на його відкритому краї перетинала б щелепу (граней: %1)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>після латок залишаються відкриті ребра (%1) і ребра, спільні для більш ніж двох граней (%2)</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>сітку не створено</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Не вдалося об&apos;єднати %1: відкритий край скану %2 не вдалося замкнути для об&apos;єднання (%3). Нічого не додано.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Брекет не вдалося встановити на вестибулярну поверхню зуба %1, і його не приклеєно.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Алгоритм НЕ працюватиме: бракує зуба або зуб має не всі вимірювання</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Перегляд зображення</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не вдалося створити імплантат!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Встановлення імплантата</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>На зубі %1 уже є імплантат. Замінити його?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>сертифікат сервера не є довіреним</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>сертифікат сервера видано для іншого імені хоста</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>термін дії сертифіката сервера минув</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>сервер відхилив з&apos;єднання</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не відповів вчасно</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>ім&apos;я хоста сервера не знайдено</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Сервер недоступний</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Сервер недоступний: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>сервер не дав придатної відповіді</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>сервер лабораторії не задано</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Не вдалося надіслати повідомлення</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Не вдалося відкрити файл

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>поштовий сервер не задано</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>відповідь поштового сервера: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Неочікувана відповідь SMTP-сервера:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>адресу відправника або одержувача не можна використати</translation>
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
        <translation>Поворот навколо довгої осі: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переміщення</translation>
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
        <translation>Додати зображення до моделі</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Помилка завантаження файлу. Формат не розпізнано.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [без дати]</translation>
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
        <translation>Далі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Поточний</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Одна щелепа</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Усі зуби</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Фактичне</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Програма вже запущена!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінійка</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версія</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Більше не показувати.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Останній відкритий 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Останній відкритий 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Останній відкритий 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Останній відкритий 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Зона безпеки менша за безпечне значення (%1 мм). Ми не рекомендуємо її використовувати. Все одно продовжити?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Створення медичної карти...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Зуб:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>копія</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Аналіз моделі...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>закриття отворів...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Створення набору брекетів...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Створення набору Motion...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Оптимізація...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Додавання конусів...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Видалення дрібних об&apos;єктів...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Експорт моделі...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Лікарський огляд</translation>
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
        <translation>Коркгауз</translation>
    </message>
    <message>
        <source>Model analysis</source>
        <translation>Аналіз моделі</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Індекс PAR</translation>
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
        <translation>зсув</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Російський аналіз</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Симетрія</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Висоти зубів</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Тонн</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Вихідне положення</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ручний сетап</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Кораловий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Орхідея</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Томатний</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Бузковий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку контуру</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Клацніть правою кнопкою миші на точці контуру, щоб додати нову точку</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Клацніть правою кнопкою миші на точці контуру, щоб видалити її</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Віртуальний артикулятор, протрузія: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Віртуальний артикулятор, обертання навколо виростків: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Віртуальний артикулятор, обертання навколо правого виростка: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Віртуальний артикулятор, обертання навколо лівого виростка: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Поворот %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Зсув %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Клацніть правою кнопкою миші на моделі, щоб позначити точку для суміщення</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Ви позначили %n точку</numerusform>
            <numerusform>Ви позначили %n точки</numerusform>
            <numerusform>Ви позначили %n точок</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити хірургічну точку</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку лівого виростка</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Клацніть правою кнопкою миші, щоб додати область нотатки</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку правого виростка</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку глобальної системи координат</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати об&apos;єкт для розділення</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку вимірювання</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку макровимірювання</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку напрямної</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку площини</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точку симетрії</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Не можна одночасно позначити більше однієї точки з одного боку від осі «y»</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Клацніть правою кнопкою миші, щоб позначити точки напрямного шаблону</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Виявлено зіткнення</translation>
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
        <translation>Вирізані зуби верхньої щелепи</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Вирізані зуби нижньої щелепи</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Сегментація зубів...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Побудова контурів...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Пошук контурів...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Контур уже створено</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Позначте щонайменше 4 точки</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Створення контуру зуба...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Створення напрямного шаблону...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Напрямний шаблон</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Вирізання отворів в об&apos;єкті...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Розрізання об&apos;єктів...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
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
        <translation>Площа сегмента</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Опорна точка</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Точка–площина</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Площина–площина</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Напрямна</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Об&apos;єкт</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Атачмент змінено</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Зміна атачмента може вплинути на поточне лікування елайнерами</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Сетап змінено</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Сетап змінено. Застосування змін видалить наявні дані елайнерів. Продовжити?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Більше не показувати це попередження</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Для %1 досягнуто максимальної кількості атачментів</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n тиждень</numerusform>
            <numerusform>%n тижні</numerusform>
            <numerusform>%n тижнів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Вибрати фото із зображень моделі</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>ОРИГІНАЛ</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Дослідження для порівняння</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Суміщення</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Зберегти XML як</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файли XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Створення XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Перша верхня щелепа</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Перша нижня щелепа</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Друга верхня щелепа</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Друга нижня щелепа</translation>
    </message>
</context>
</TS>

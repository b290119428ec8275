<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation>Lỗi lưu tệp</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Lỗi khi lưu tệp PDF</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Chỉ số từng phần</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Chỉ số từng phần kỳ vọng</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Sai lệch từng phần</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Chỉ số hàm trên</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Chỉ số hàm trên kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Sai lệch hàm trên</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Chỉ số hàm dưới</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Chỉ số hàm dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Sai lệch hàm dưới</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Chỉ số toàn bộ</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Chỉ số toàn bộ kỳ vọng</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Sai lệch toàn bộ</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Chỉ số đo được</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Chỉ số kỳ vọng</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Trên đo được</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Trên kỳ vọng</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Sai lệch trên</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dưới đo được</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Sai lệch dưới</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIO</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Tỷ lệ phía trước</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Khoảng hàm trên PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Khoảng hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Khoảng hàm trên CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Tổng khoảng hàm trên</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Độ rộng răng hàm trên PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Độ rộng răng hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Độ rộng răng hàm trên CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Tổng độ rộng răng hàm trên</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway hàm trên PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway hàm trên CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Tổng leeway hàm trên</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Đắp thêm / mài kẽ</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Khoảng hàm dưới PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Khoảng hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Khoảng hàm dưới CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Tổng khoảng hàm dưới</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Độ rộng răng hàm dưới PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Độ rộng răng hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Độ rộng răng hàm dưới CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Tổng độ rộng răng hàm dưới</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway hàm dưới PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway hàm dưới CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Tổng leeway hàm dưới</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Hàm trên S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Hàm trên S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Hàm trên S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Hàm trên TỔNG 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Hàm trên S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Hàm trên S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Hàm trên S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Hàm trên TỔNG 456</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Chênh lệch hàm trên</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Hàm dưới S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Hàm dưới S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Hàm dưới S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Hàm dưới TỔNG 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Hàm dưới S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Hàm dưới S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Hàm dưới S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Hàm dưới TỔNG 456</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Chênh lệch hàm dưới</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Tổng răng cửa trên</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Hàm trên trước đo được</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Hàm trên trước kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Hàm trên trước sai lệch</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Hàm trên sau đo được</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Hàm trên sau kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Hàm trên sau sai lệch</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Hàm dưới trước đo được</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Hàm dưới trước kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Hàm dưới trước sai lệch</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Hàm dưới sau đo được</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Hàm dưới sau kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Hàm dưới sau sai lệch</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Tổng răng cửa dưới</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Hàm trên phải đo được</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Hàm trên phải kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Hàm trên phải sai lệch</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Hàm trên trái đo được</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Hàm trên trái kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Hàm trên trái sai lệch</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Hàm dưới phải đo được</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Hàm dưới phải kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Hàm dưới phải sai lệch</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Hàm dưới trái đo được</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Hàm dưới trái kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Hàm dưới trái sai lệch</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Hàm trên đo được</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Hàm trên kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Hàm dưới đo được</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Hàm dưới kỳ vọng</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>CHỈ SỐ PAR</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Lưu phân tích PDF thành</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Ngày: %1</translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation>Bệnh nhân: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Đặt_trong_Thiết_lập</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Đứng dọc</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Đứng ngang</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Cắt ngang</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation>Không thể mở tệp phân tích sọ mặt</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Vui lòng nhập họ tên đầy đủ của bệnh nhân</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Không thể hoàn tất. Chưa đánh dấu hết các điểm</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Lưu kết quả</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation>Không thể ghi tệp kết quả %1.</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Tệp mô hình</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Mở tệp kết quả</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Bạn có muốn mở tệp kết quả không?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Báo cáo phẫu thuật phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>góc</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation>Chọn ghi chú</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation>không phải tệp DICOM đọc được</translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation>không chứa ảnh nào</translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation>thuộc về chuỗi ảnh khác</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation>ảnh %1 x %2 điểm ảnh, chuỗi ảnh có %3 x %4</translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation>tệp nhiều khung %1 được tải riêng</translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation>cùng vị trí lát cắt với %1</translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation>cùng số thứ tự ảnh với %1</translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation>1 tệp trong thư mục bị loại khỏi khối thể tích:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation>
            <numerusform>%n tệp trong thư mục bị loại khỏi khối thể tích:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  và %n tệp khác</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation>1 tệp không có vị trí ảnh: các lát cắt được sắp theo số thứ tự instance.</translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation>
            <numerusform>%n tệp không có vị trí ảnh: các lát cắt được sắp theo số thứ tự instance.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation>Mọi tệp đều có cùng một vị trí ảnh: các lát cắt được sắp theo số thứ tự instance.</translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation>Các lát cắt không cách đều nhau (cách %1 đến %2 mm); khối thể tích dùng %3 mm.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>chứng chỉ của máy chủ không được tin cậy</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>chứng chỉ của máy chủ dành cho tên máy chủ khác</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>chứng chỉ của máy chủ đã hết hạn</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>máy chủ từ chối kết nối</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>máy chủ không phản hồi kịp thời</translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation>máy chủ không hỗ trợ kết nối mã hóa</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation>phản hồi của máy chủ không phải là phản hồi FTP</translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation>Không thể tải thư viện mạng libcurl: %1</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dòng sản phẩm</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Chiều dài</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chi tiết chèn</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Trụ phục hình</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation>Việc tìm kiếm cần %1 bước tính, nhiều hơn %2. Hãy chọn ít bước hơn hoặc ít trục hơn.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Đang tìm khớp cắn tốt nhất...</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Đang kiểm tra va chạm
giữa các răng</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Đang tính các bước set-up...</translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation>Đang kiểm tra vùng an toàn...</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Không thể căn trụ phục hình đã chọn: góc đoạn trên sẽ quá rộng</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Răng: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Răng ảo)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Đang tạo XML...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Đang tính khớp cắn...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Đang tính va chạm...</translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Đang xóa đối tượng</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation>Mặt cắt không thể đóng kín bề mặt cắt của mọi mô hình: một số phần vẫn còn hở.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Đang kiểm tra va chạm giữa các răng</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Đang tách đối tượng...</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Trung gian</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Đang tính khoảng cách set-up</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Định hướng</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Lồi cầu phải</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Lồi cầu trái</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Điểm răng cửa</translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation>Bạn có thật sự muốn xóa %1?</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Đang tạo đường viền...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Đang phân đoạn răng...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Đang thêm nón...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Khoảng cách giữa điểm %1 và %2 là
    %3 mm trên hồ sơ so sánh thứ nhất
    %4 mm trên hồ sơ so sánh thứ hai

Vui lòng kiểm tra các điểm đã được chọn đúng chưa</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Khoảng cách giữa điểm %1 và %2 là
    %3 mm trên mô hình Mivo
    %4 mm trên dữ liệu thể tích (tệp DICOM)

Vui lòng kiểm tra các điểm đã được chọn đúng chưa</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Điểm đáng ngờ</translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation>chỉ có %2 điểm được chọn quanh răng %1; hãy chọn ít nhất 4 điểm</translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation>đường viền của răng %1 trống; hãy chọn lại răng</translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation>đường viền của răng %1 không đi qua các điểm đã chọn quanh răng; hãy di chuyển chúng lên nướu quanh thân răng</translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation>đường viền của răng %1 không bao quanh các điểm đã chọn quanh răng</translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation>đường viền của răng %1 cũng bao quanh răng %2; hãy chọn các điểm của răng %1 ở giữa hai răng</translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation>không có thân răng nào nằm trong đường viền của răng %1; hãy chọn điểm quanh cổ răng</translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation>đường cắt của răng %1 không khép kín quanh thân răng; hãy kiểm tra đường viền của răng</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>trên</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>dưới</translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation>đường viền của răng %1 chạy dọc theo mép bản quét; hãy chọn đường viền trên nướu bên trong bản quét</translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation>không thể cắt hàm dọc theo đường viền của răng %1; hãy kiểm tra xem đường viền có chạy quanh cổ răng không</translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation>Các mặt của &quot;%1&quot; có hướng mâu thuẫn nhau tại %2 cạnh và không thể làm cho thống nhất (bề mặt một phía). Thao tác cắt, lấp lỗ hổng và các phép toán Boolean có thể thất bại tại đó.</translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation>phần nướu còn lại nơi lỗ của %1 gặp lỗ của răng bên cạnh tự cắt qua chính nó; hãy đặt các điểm của %1 giữa các răng xa hơn một chút so với các điểm của răng bên cạnh</translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation>bản quét của hàm %1 tự cắt qua chính nó tại %2, và phần nướu còn lại sau khi cắt cũng vậy; các răng đã được cắt</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Bản sao</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>răng: </translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation>Không thể lấp các lỗ hổng.</translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation>Không đủ bộ nhớ để lấp các lỗ hổng của mô hình này.</translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation>Lỗ hổng quá lớn để lấp. Đơn vị của mô hình có phải là milimét không?</translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation>
            <numerusform>%n cạnh sẽ còn hở</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation>
            <numerusform>%n cạnh sẽ dùng chung cho hơn hai mặt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation>
            <numerusform>bề mặt sẽ tự cắt chính nó tại %n mặt</numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation>Không thể lấp các lỗ hổng: %1. Mô hình được giữ nguyên.</translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation>mọi miếng vá trên mép lỗ đều sẽ cắt qua mô hình</translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation>lỗ hổng có %1 cạnh tại (%2, %3, %4) mm: %5</translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation>Đã lấp %1 trên %2 lỗ hổng. Chưa lấp: %3.</translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation>Không thể lấp các lỗ hổng: %1 Mô hình được giữ nguyên.</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation>miếng vá trên mép có %1 cạnh sẽ phủ %2 mm², hơn gấp đôi %3 mm² mà mép bao quanh</translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation>miếng vá trên mép có %1 cạnh sẽ vượt ra ngoài mép %2 mm, trong khi mép rộng %3 mm</translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation>Hồ sơ không có hồ sơ bệnh án.</translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation>Hồ sơ không có thông tin bệnh nhân.</translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation>Hồ sơ bệnh án chưa có tên tệp.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Không thể tạo tệp %1: %2</translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation>Không thể khởi động trình ghi PDF cho %1.</translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation>Không thể bắt đầu trang %1 của hồ sơ bệnh án.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation>Không thể ghi hồ sơ bệnh án vào %1.</translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation>Không thể ghi hồ sơ bệnh án vào %1: %2</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Bản sao</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Tạo implant mới</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Sửa implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Xóa implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Nhập thư viện</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Xuất thư viện</translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation>Không thể mở tệp phỏng vấn</translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation>Không thể lưu tệp phỏng vấn</translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Kế hoạch điều trị</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Đang tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation>Đối tượng 3D sẽ có hơn %1 tam giác. Hãy dùng chất lượng thấp hơn hoặc ngưỡng cao hơn.</translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation>Không có khối thể tích để tạo đối tượng 3D.</translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation>Các lớp của khối thể tích có kích thước khác nhau.</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Không đủ bộ nhớ. Hãy dùng chất lượng thấp hơn.</translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation>Đã hủy tạo đối tượng 3D.</translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation>Không có phần nào của khối thể tích vượt ngưỡng.</translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation>Ở ngưỡng %1, bề mặt sẽ là đường biên của chính khối thể tích chứ không phải một cấu trúc bên trong. Hãy chọn ngưỡng cao hơn.</translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation>Tệp quá lớn để là tệp macro: %1 byte (tối đa %2 byte).</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Không thể mở %1: %2</translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation>Không phải tệp macro</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Lỗi tải tệp</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Lỗi khi cấp phát bộ nhớ</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Đang tải tệp mô hình</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Lỗi khi tải tệp mô hình</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Nhập tệp DICOM</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Tệp DICOM (*)</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Tệp đã chọn không phải là tệp DICOM hợp lệ</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Bệnh nhân: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Bạn có muốn nhập tất cả các tệp trong thư mục không?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Tìm thấy %1 tệp DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Đang tải DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Lỗi khi tải tệp DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Cảnh báo khi tải</translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation>%1 tệp bị hỏng và đã được thay thế.</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Đang hợp nhất răng hàm trên</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Đang hợp nhất răng hàm dưới</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Hồ sơ bệnh án</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Kéo</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Khay niềng</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Phân tích</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Giá khớp</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Mở tệp giá khớp</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Tệp giá khớp (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Đang tải tệp giá khớp</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Lỗi khi tải tệp giá khớp</translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Không thể hợp nhất hàm trên: phép toán boolean thất bại trên %1. Không có gì được thêm vào.</translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation>Không thể hợp nhất hàm dưới: phép toán boolean thất bại trên %1. Không có gì được thêm vào.</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Tệp mô hình (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Không tìm thấy đối tượng nào</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Nhập attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Chọn răng mang</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Máng hướng dẫn</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Xem implant</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Chọn tệp phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Tệp phân tích sọ mặt (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Đã có phân tích sọ mặt trùng tên. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Xuất hình ảnh</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Tệp phân tích sọ mặt (*.xml)</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Xóa?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Bạn có muốn xóa phân tích sọ mặt này không? Không thể hoàn tác thao tác này!</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Tải tệp hồ sơ</translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation>Tệp hồ sơ (*.mvs)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Đang tải tệp hồ sơ</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Lỗi khi tải tệp hồ sơ</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Không thể thêm mô hình vào ca này nữa</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Tải tệp mô hình</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Lỗi bộ nhớ</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Đang chuẩn bị mô hình bán chuyên...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: không thể phân đoạn tự động.
Hãy thử xác định đường viền răng thủ công.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: đã phân đoạn răng xong!</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Phân đoạn răng hàng loạt</translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation>Các tệp này đã bị bỏ qua vì tệp đầu ra đã tồn tại:
%1</translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation>Tạo gói đĩa</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Chọn thư mục gói CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Tệp ISO (*.iso)</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>hoso.iso</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Đang lưu hồ sơ</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Lỗi lưu tệp</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Lỗi khi lưu tệp hồ sơ</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Đang tạo tệp ISO</translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation>Lỗi khi tạo tệp ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất tệp</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Mô hình mới</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation>Mô hình đã bị thay đổi.
Bạn có muốn lưu các thay đổi không?</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Lưu tệp mô hình thành</translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation>Tệp mô hình (*.qel)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Lỗi khi lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation>Tệp mô hình (*.mvd)</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Đang lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Lưu hồ sơ</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation>Tệp này sẽ được lưu trên máy của bạn. Tệp trên máy chủ của Kambrio sẽ không thay đổi.</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Báo cáo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Báo cáo máng hướng dẫn phẫu thuật</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Tổng quan ca điều trị</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Tên bệnh nhân: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Số hồ sơ: </translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Thay đổi theo chiều đứng (y) so với mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(giá trị dương hướng về phía thân răng)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Thay đổi theo chiều trước sau (z) so với mặt phẳng trán</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(giá trị dương hướng ra trước)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Thay đổi theo chiều ngang (x) so với mặt phẳng dọc giữa</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(giá trị dương hướng sang trái)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Khoảng cách theo chiều đứng (y) so với mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Khoảng cách theo chiều trước sau (z) so với mặt phẳng trán</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Khoảng cách theo chiều ngang (x) so với mặt phẳng dọc giữa</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation>Thuộc tính implant</translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation>Hiện hoặc ẩn thanh công cụ thuộc tính implant</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Nhập tệp STL hàm trên</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Nhập tệp STL hàm dưới</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Nhập tệp STL</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Nhập tệp X-quang</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Tệp STL (*.stl)</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Đang nhập tệp STL</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Lỗi khi nhập tệp STL</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation>Thư gửi labo</translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation>Mô hình đã được tải lên nhưng thư báo cho labo chưa được gửi: %1

Gửi lại thư?</translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation>thiết lập thư của labo chưa đầy đủ</translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation>Tên tệp mô hình tải lên</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Đang xuất tệp STL để tải lên...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Tải tệp lên</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Đã xuất đối tượng. Không tắt máy trước khi thông báo tiếp theo xuất hiện.
Vui lòng kiểm tra hộp thư trong vòng 1 giờ tới</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Đang tải lên tệp hồ sơ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Đã tải mô hình lên thành công.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Mã khách hàng</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Nhập MÃ KHÁCH HÀNG mà bạn muốn tải mô hình này lên: </translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Đang tải lên tệp hồ sơ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Tạo XML</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Đặt lại giao diện</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Nhập phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Xuất phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Xóa phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Tệp mới</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Đóng tệp mô hình</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Mở hồ sơ</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Mở hồ sơ để so sánh</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Xuất riêng từng đối tượng đang hiển thị</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Hiện khối thể tích</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Hiện đường bao</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Hiện các mặt phẳng</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Hiện khối thể tích chất lượng cao</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Hiện MIP</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Hiện đối tượng 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Hiện khớp cắn</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Cập nhật khớp cắn</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Hiện va chạm</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Hiện điểm tiếp xúc khớp cắn</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Chế độ xem DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Chế độ xem toàn cảnh</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sáu khung nhìn</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Khung nhìn tùy chỉnh</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Chế độ xem chồng hình</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Một khung nhìn</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Bốn khung nhìn</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Hai khung nhìn</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Chế độ xem khớp cắn</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Xoay đối tượng</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Co giãn đối tượng</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Di chuyển tâm xoay</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Nhìn từ trước</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Nhìn từ sau</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Nhìn từ trái</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Nhìn từ phải</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Nhìn từ trên</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Nhìn từ dưới</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Đặt lại khung nhìn</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Hiện/ẩn tất cả các thẻ</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Các thẻ mặc định</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Đảo DICOM phải với trái</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Đảo DICOM trên với dưới</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Đảo DICOM trước với sau</translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation>Tạo đối tượng 3D từ khối thể tích</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mặt trăng</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Mở tệp mô hình để so sánh</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Hợp nhất đối tượng hàm trên</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Hợp nhất đối tượng hàm dưới</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Hợp nhất đối tượng hàm trên từ khung nhìn</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Hợp nhất đối tượng hàm dưới từ khung nhìn</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Hiện lưới</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ẩn đế mẫu</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Ẩn bên trái</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Ẩn bên phải</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Phối cảnh</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Xem lập thể</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Hiện hàm trên</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Hiện hàm dưới</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Hiện cả hai hàm</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng trán</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Cắt theo mặt phẳng hiện tại</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Cắt đảo ngược</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Đặt lại mặt cắt</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Đo điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Đo đoạn</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Đo theo điểm tham chiếu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Cắn chìa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Cắn phủ</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>In số đo</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+0,1)</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Thiết lập ứng dụng</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>In khung nhìn</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>In khung nhìn (nền trắng)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>In mô hình nhìn từ trước 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>In mô hình nhìn từ trái 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>In mô hình nhìn từ phải 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>In mô hình nhìn từ trên 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>In mô hình nhìn từ dưới 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>In khớp cắn</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Khóa hồ sơ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Một khung nhìn</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả khung nhìn</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Mở mô hình tiếp theo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Quản lý mô hình</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Tải mô hình lên</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Chồng mô hình</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Hủy chồng hình</translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation>Set-up bán tự động</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Tải hình lập phương</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Tải hình cầu</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Tải hình bầu dục</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Tải hình thang</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Vị trí cuối</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Đo đạc</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Cung răng</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Máng phẫu thuật</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Vùng chọn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Khung nhìn</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;In</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Bảng</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Giao diện</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Công cụ</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Kích thước attachment</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Phân tích</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Thiết &amp;lập</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Định hướng</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Chỉ số PAR đoạn trên phải:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Chỉ số PAR đoạn trên trước:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Chỉ số PAR đoạn trên trái:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Chỉ số PAR đoạn dưới phải:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Chỉ số PAR đoạn dưới trước:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Chỉ số PAR đoạn dưới trái:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Chỉ số PAR khớp cắn vùng má phải:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Chỉ số PAR cắn chìa:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Chỉ số PAR cắn phủ:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Chỉ số PAR đường giữa:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Chỉ số PAR khớp cắn vùng má trái:</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Không thể ghi tệp %1.</translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation>Răng 11</translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation>Răng 12</translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation>Răng 13</translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation>Răng 14</translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation>Răng 15</translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation>Răng 16</translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation>Răng 17</translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation>Răng 18</translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation>Răng 21</translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation>Răng 22</translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation>Răng 23</translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation>Răng 24</translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation>Răng 25</translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation>Răng 26</translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation>Răng 27</translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation>Răng 28</translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation>Răng 31</translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation>Răng 32</translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation>Răng 33</translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation>Răng 34</translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation>Răng 35</translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation>Răng 36</translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation>Răng 37</translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation>Răng 38</translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation>Răng 41</translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation>Răng 42</translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation>Răng 43</translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation>Răng 44</translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation>Răng 45</translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation>Răng 46</translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation>Răng 47</translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation>Răng 48</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Độ rộng gần-xa của răng:</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Chiều cao gần-xa của răng:</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Đoạn 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Đoạn 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Đoạn 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Đoạn 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Đoạn 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Đoạn 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Đoạn 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Đoạn 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Đoạn 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Đoạn 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Đoạn 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Đoạn 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Đoạn 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Đoạn 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Đoạn 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Đoạn 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Đoạn S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Đoạn S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Đoạn S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Đoạn S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Đoạn S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Đoạn S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Đoạn S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Đoạn S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Đoạn S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Đoạn S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Số đo 16 ĐẾN 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Số đo 14 ĐẾN 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Số đo 36 ĐẾN 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Số đo 34 ĐẾN 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Số đo Lu</translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation>Thanh công cụ thứ nhất</translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation>Thanh công cụ thứ hai</translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation>Thanh công cụ thứ ba</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Tài liệu này được tạo từ một ca bệnh lập trong phần mềm %1, dựa trên thông tin do người dùng phần mềm đó nhập vào. Người dùng phần mềm %1 chịu trách nhiệm duy nhất về ca bệnh cũng như tính chính xác, đầy đủ và phù hợp của mọi thông tin đã nhập. Tài liệu này không phải là lời khuyên của %1 và/hoặc các công ty liên kết và đối tác trong bất kỳ trường hợp cụ thể hay chung nào, và không thay thế chẩn đoán của chuyên gia nha khoa có trình độ phù hợp. Do đó, %1 cùng các công ty liên kết &amp; đối tác từ chối rõ ràng mọi trách nhiệm đối với các thiệt hại trực tiếp, hệ quả, ngẫu nhiên, gián tiếp, trừng phạt hoặc các thiệt hại khác phát sinh từ hoặc liên quan đến tài liệu này, hoặc bất kỳ sai sót hay thiếu sót nào trong thông tin được nhập vào phần mềm %1.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Trang</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Tên khách hàng</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Mã tham chiếu khách hàng</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>đơn vị tạo ra</translation>
    </message>
    <message>
        <source>view</source>
        <translation>khung nhìn</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Mô hình 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Khớp cắn của mô hình</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Số đo của mô hình</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Thay thế đối tượng</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Chọn đối tượng</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Nhập thất bại</translation>
    </message>
    <message>
        <source>Roruro</source>
        <translation>Roruro</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Mã:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Số BHXH:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Thành phố:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Quốc gia:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Mã phòng khám:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Người thực hiện:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Nhận xét:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Ngày quét:</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>BỆNH NHÂN</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CA ĐIỀU TRỊ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Lưu PDF thành</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation>Lỗi khi lưu tệp PDF</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Đang tính mài kẽ</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Đặt hàng thành công.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Lỗi tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Khoảng giá trị khối </translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Không đủ bộ nhớ. Hãy dùng chất lượng thấp hơn.</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Không thể mở tệp hình ảnh đã chọn</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Mở hộp thoại quản lý</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Tài khoản</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Khôi phục loại đối tượng mô mềm</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Xuất attachment</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Thay đối tượng</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Tải hình cầu</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Tạo PDF với sáu khung nhìn</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Nhập phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Xuất phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Xóa phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Đảo DICOM trên với dưới</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Đảo DICOM trước với sau</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Hiện MIP</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Phát hiện va chạm</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Đã đạt số lượng attachment tối đa cho %1</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>QUY TRÌNH KHOAN</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dòng sản phẩm</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Đường kính implant</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Chiều cao implant</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Đường kính mũi khoan</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Chiều cao đến điểm chặn</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton chỉ số toàn bộ: %1 %, kỳ vọng: %2 %, sai lệch: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton chỉ số từng phần: %1 %, kỳ vọng: %2 %, sai lệch: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström hàm trên S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, chênh lệch: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström hàm dưới S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, chênh lệch: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, kỳ vọng: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn hàm trên đo được %1 mm, kỳ vọng: %2 mm, sai lệch: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn hàm dưới đo được %1 mm, kỳ vọng: %2 mm, sai lệch: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus hàm trên kỳ vọng: %1 mm, hàm dưới kỳ vọng: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus sai lệch hàm trên: %1 mm, sai lệch hàm dưới: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich hàm trên kỳ vọng: %1 mm, bên trái đo được: %2 mm, sai lệch bên trái: %3 mm, bên phải đo được: %4 mm, sai lệch bên phải: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich hàm dưới kỳ vọng: %1 mm, bên trái đo được: %2 mm, sai lệch bên trái: %3 mm, bên phải đo được: %4 mm, sai lệch bên phải: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont tổng răng cửa trên: %1 mm, chiều rộng phía trước kỳ vọng: %2 mm, chiều rộng phía sau kỳ vọng: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont hàm trên sai lệch chiều rộng phía trước: %1 mm, sai lệch chiều rộng phía sau: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont hàm dưới sai lệch chiều rộng phía trước: %1 mm, sai lệch chiều rộng phía sau: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Tỷ lệ phía trước: %1 %</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Tổng chỉ số PAR:</translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation>Tệp mô hình (*.qel *.mvd)</translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Tệp lưới (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation>Tệp OBJ (*.obj)</translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation>Tệp PLY (*.ply)</translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation>Tệp VRML (*.wrl)</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Tệp hình ảnh (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Hợp nhất</translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Không có phần nào của hàm trên được hiển thị: hãy hiện mô hình, răng hoặc attachment của hàm trên để hợp nhất chúng.</translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation>Không có phần nào của hàm dưới được hiển thị: hãy hiện mô hình, răng hoặc attachment của hàm dưới để hợp nhất chúng.</translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation>Không có đối tượng hiển thị nào để xuất.</translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation>Các mô hình của bộ mô hình %1 đã được thay thế. Các khung nhìn đang hiển thị bộ mô hình %2.</translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation>Hãy mở một hồ sơ có mô hình trước.</translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation>Ngưỡng bề mặt (từ %1 đến %2):</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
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
        <translation>Đã đặt hàng</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Đã hoàn thành</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Đã lưu trữ</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Đang chờ kiểm tra</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Đang chờ bạn xác nhận</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Tài khoản người dùng</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Máy chủ khả dụng</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Đăng nhập thất bại!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Đăng nhập thành công!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Bạn đã đăng nhập.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Mã đơn hàng</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Số bệnh nhân</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Mô hình 3D</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Trạng thái mô hình</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Sửa đổi lần cuối</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Khay niềng</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Lỗi lựa chọn</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vui lòng chọn mô hình để tải xuống</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Lưu mô hình thành</translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation>Tệp Qel</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Đang tải mô hình xuống</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Lỗi tải xuống</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Mô hình chưa được tải xuống đúng cách.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation>Mô hình khay niềng</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Mô hình chỉ đọc</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Mô hình này sẽ được tải xuống ở chế độ chỉ đọc.</translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation>Không thể dùng tên tệp này.</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vui lòng chọn mô hình để chấp nhận</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation>Bạn không thể chấp nhận đơn hàng đã được chấp nhận. Hãy tải mô hình này lên lại để bắt đầu đơn hàng mới hoặc liên hệ Kambrio để xử lý đơn hàng này</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Đơn hàng</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation>Chấp nhận mô hình này sẽ bắt đầu một đơn đặt khay niềng tại Kambrio. </translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation>Bạn có chắc muốn chấp nhận không?</translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation>%1: %2; tệp cục bộ không bị thay đổi.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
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
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Bước trước</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Bước sau</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Bước</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation>Sửa các bước của hàm</translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation>Chọn các hàng mà mỗi hàm dịch chuyển</translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation>Sửa các bước của răng</translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation>Chọn các hàng mà răng đã chọn dịch chuyển</translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation>Tính khoảng cách</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation>Lưu các bước khay niềng thành biểu đồ PDF</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Đang tính khoảng cách khay niềng</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Lưu tệp PDF thành</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_bieudo.pdf</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Tên và ngày</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Tên ca:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Chưa tải hình học nào</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Không có khay niềng</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Không có răng</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Không có set-up</translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation>Đang tính bước %1</translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation>Đang tính bước hàm trên %1</translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation>Đang tính bước hàm dưới %1</translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation>Đang tính mài kẽ cho 
%1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation>Tạo báo cáo</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Đoạn %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation>Độ rộng %1</translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation>Lu dưới</translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation>Lu trên</translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation>Đoạn (%1)</translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation>Chiều cao %1</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Chỉ số đo được</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Chỉ số kỳ vọng</translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation>Răng cửa trên đo được</translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation>Răng cửa trên kỳ vọng</translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation>Răng cửa trên sai lệch</translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation>Răng cửa dưới đo được</translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation>Răng cửa dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation>Răng cửa dưới sai lệch</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Chỉ số từng phần</translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation>Chỉ số từng phần kỳ vọng</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Sai lệch từng phần</translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation>Tổng sáu răng trên</translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation>Sáu răng dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation>Sáu răng dưới dư</translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation>Tổng sáu răng dưới</translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation>Sáu răng trên kỳ vọng</translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation>Sáu răng trên dư</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Chỉ số toàn bộ</translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation>Chỉ số toàn bộ kỳ vọng</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Sai lệch toàn bộ</translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation>Tổng mười hai răng trên</translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation>Mười hai răng dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation>Mười hai răng dưới dư</translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation>Tổng mười hai răng dưới</translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation>Mười hai răng trên kỳ vọng</translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation>Mười hai răng trên dư</translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation>Tỷ lệ phía trước</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Khoảng hàm trên PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Khoảng hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Khoảng hàm trên CP</translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation>Tổng khoảng hàm trên</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway hàm trên PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway hàm trên CP</translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation>Tổng leeway hàm trên</translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation>Đắp thêm / mài kẽ hàm trên</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Khoảng hàm dưới PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Khoảng hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Khoảng hàm dưới CP</translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation>Tổng khoảng hàm dưới</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway hàm dưới PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway hàm dưới CP</translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation>Tổng leeway hàm dưới</translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation>Đắp thêm / mài kẽ hàm dưới</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Độ rộng răng hàm trên PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Độ rộng răng hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Độ rộng răng hàm trên CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation>Tổng độ rộng răng hàm trên</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Độ rộng răng hàm dưới PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Độ rộng răng hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Độ rộng răng hàm dưới CP</translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation>Tổng độ rộng răng hàm dưới</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation>Tổng răng cửa trên (SI)</translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation>Hàm trên phía trước đo được</translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation>Độ rộng phía trước kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation>Sai lệch hàm trên phía trước</translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation>Hàm trên phía sau đo được</translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation>Độ rộng phía sau kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation>Sai lệch hàm trên phía sau</translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation>Hàm dưới phía trước đo được</translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation>Sai lệch hàm dưới phía trước</translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation>Hàm dưới phía sau đo được</translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation>Sai lệch hàm dưới phía sau</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Hàm trên phải đo được</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Hàm trên phải sai lệch</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Hàm trên trái đo được</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Hàm trên trái sai lệch</translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation>Trên kỳ vọng (phải)</translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation>Trên kỳ vọng (trái)</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Hàm dưới phải đo được</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Hàm dưới phải sai lệch</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Hàm dưới trái đo được</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Hàm dưới trái sai lệch</translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation>Dưới kỳ vọng (phải)</translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation>Dưới kỳ vọng (trái)</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Tổng răng cửa dưới</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Hàm trên kỳ vọng</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Sai lệch hàm trên</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Hàm trên đo được</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Hàm dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Sai lệch hàm dưới</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Hàm dưới đo được</translation>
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
        <translation>Góc 16-23</translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation>Góc 26-13</translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation>Chênh lệch 36/46 BC đến 16/26 MP</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Trục từ lưới</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Trục mới</translation>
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
        <translation>Không gian</translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation>Theo lưới</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Đoạn trên phải</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Đoạn trên trước</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Đoạn trên trái</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Đoạn dưới phải</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Đoạn dưới trước</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Đoạn dưới trái</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Khớp cắn vùng má phải</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Cắn chìa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Cắn phủ</translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation>Đường giữa</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Khớp cắn vùng má trái</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm trên quá nhỏ&lt;/b&gt; so với tổng độ rộng các răng hàm dưới là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm trên quá lớn&lt;/b&gt; so với tổng độ rộng các răng hàm dưới là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm dưới quá nhỏ&lt;/b&gt; so với tổng độ rộng các răng hàm trên là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm dưới quá lớn&lt;/b&gt; so với tổng độ rộng các răng hàm trên là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm trên quá nhỏ&lt;/b&gt; so với độ rộng các răng hàm dưới là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm trên quá lớn&lt;/b&gt; so với độ rộng các răng hàm dưới là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm dưới quá nhỏ&lt;/b&gt; so với độ rộng các răng hàm trên là</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Tổng của &lt;b&gt;hàm dưới quá lớn&lt;/b&gt; so với độ rộng các răng hàm trên là</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Phân tích từng phần:</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Phân tích toàn bộ:</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Để bắt đầu phân tích, hãy chọn răng trên thẻ phân tích.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Đoạn (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Đoạn (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Đoạn (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Đoạn (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Đoạn (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Đoạn (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Đoạn (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Đoạn (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Đoạn (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Đoạn (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Đoạn (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Đoạn (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Đoạn (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Đoạn (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Đoạn (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Đoạn (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Đoạn (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Đoạn (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Đoạn (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Đoạn (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Đoạn (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Đoạn (33-34)</translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation>%1 tổng S1-S3</translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation>%1 tổng S4-S6</translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation>%1 chênh lệch</translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation>%1 chuẩn</translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation>%1 dung sai</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Kết quả phân tích</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Phân đoạn bán tự động</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Phân đoạn thủ công</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Không thể phân đoạn tự động cho mô hình này.
Hãy thử xác định đường viền răng thủ công.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Chọn chế độ phân đoạn.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Răng đã được cắt.
 Vào &quot;Phân đoạn răng&quot; để thêm nón.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Đã phân đoạn răng xong!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Số đo mắc cài</translation>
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
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Màu lưới</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Cung hàm trên</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Số đo cung hàm trên</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Cung hàm dưới</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Số đo cung hàm dưới</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Số đo đang chọn</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Trục đối xứng</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Đối xứng hàm trên trái</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Đối xứng hàm trên phải</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Đối xứng hàm dưới trái</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Đối xứng hàm dưới phải</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Mặt phẳng ngang đang chọn</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Mặt phẳng đứng dọc đang chọn</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng trán</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Mặt phẳng trán đang chọn</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Điểm đường viền răng</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Đường viền răng chưa hoàn tất</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Đường viền răng</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Trục răng</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Cung hàm trên 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Cung hàm dưới 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Điểm cung 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Điểm cung 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Cung mắc cài vàng</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Cung mắc cài xanh dương</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Cung mắc cài đỏ</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Điểm chịu lực</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Các thành phần khác</translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation>Mô hình cơ bản</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Nướu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Hủy </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Khôi phục mặc định </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dấu thập phân</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Theo hệ điều hành</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Dấu chấm</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Kích thước tối đa của ảnh thêm vào (điểm ảnh)</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Không cắt ảnh</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Không áp dụng cho phim X-quang</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Định dạng ký hiệu răng:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Khoảng cách hai mắt ở chế độ lập thể (mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Giá trị đỏ tối đa ở chế độ lập thể</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Giá trị lục lam tối đa ở chế độ lập thể</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Góc xoay ban đầu của khung nhìn đứng dọc (độ)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Bước dịch chuyển ở chế độ sau định vị</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Chỉ cho phép chạy một bản của ứng dụng</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Hiện thước</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Hiện hệ tọa độ</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Xuất số đo và phân tích ra tệp XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Luôn xuất thống kê khớp cắn ra tệp XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Hiện mặt phẳng khi kết thúc đo</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Tạo các đoạn chỉ số PAR từ số đo răng</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Hiện mô hình bóng</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Hiện mẹo</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Đặt widget tùy chỉnh khi khởi động</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Bật chế độ widget tùy chỉnh</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Bật chế độ thẻ</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Hiện thông tin phiên bản mới khi khởi động</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Chiều cao răng cửa</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Bước xoay (độ)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Bước tịnh tiến (mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Hệ số chuyển động mô mềm</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Kích thước mặt phẳng đo</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Độ trong suốt của mặt phẳng đo</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Kích thước điểm đo</translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation>Chỉ hiện đường bao implant</translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation>Di chuyển và xoay implant trong khung nhìn 3D</translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation>Hiện hộp thoại thông tin nhập DICOM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Kích thước mặt phẳng</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Màu sắc</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Luôn mở mô hình từ đường dẫn sau</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Chọn  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Dùng địa chỉ cập nhật</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Lưới mặt phẳng XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Lưới mặt phẳng YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Lưới mặt phẳng ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Hiện lưới khi khởi động</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ nhất</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ hai</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ ba</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ tư</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ năm</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Dùng nhãn này</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Chọn biểu tượng</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation>Máy chủ FTP</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Cổng FTP</translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation>Người dùng FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Mật khẩu FTP</translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation>Cho phép FTP không mã hóa khi máy chủ không hỗ trợ TLS</translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation>Cảnh báo: nếu không có TLS, mật khẩu FTP, tên bệnh nhân và hồ sơ được truyền không mã hóa và có thể bị đọc trên đường truyền.</translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation>Quản lý thư mục FTP của labo</translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation>Máy chủ dịch vụ labo</translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation>Máy chủ SMTP</translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation>Người dùng SMTP</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Mật khẩu SMTP</translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation>Hộp thư nhận đơn hàng</translation>
    </message>
    <message>
        <source>Update host</source>
        <translation>Máy chủ cập nhật</translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation>Hộp thư nhận phản hồi</translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation>Máy chủ SMTP phản hồi</translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation>Mật khẩu SMTP phản hồi</translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation>Chỉ chứng chỉ hệ thống</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation>Tổ chức cấp chứng chỉ của labo</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation>Chứng chỉ (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation>Không đọc được chứng chỉ nào từ tệp này; tệp sẽ không được tin cậy.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation>
            <numerusform>%n chứng chỉ được tin cậy ngoài các chứng chỉ của hệ thống.</numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labo</translation>
    </message>
    <message>
        <source>Bone </source>
        <translation>Xương </translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation>Cung hàm trên</translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation>Cung hàm dưới</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Chọn biểu tượng để gắn nhãn</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Vùng an toàn được đặt dưới giá trị an toàn (%1 mm). Chúng tôi không khuyến nghị dùng giá trị này. Bạn vẫn muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Hãy khởi động lại ứng dụng để áp dụng thiết lập</translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation>Giá trị răng</translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation>Các dạng cung</translation>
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
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Tệp hình ảnh (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Hiện mắc cài</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Hiện cung răng</translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation>Tính điểm đầu và điểm cuối của cung răng</translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation>Dạng cung</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Đã khóa</translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation>Bắt đầu cắt</translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation>Kết thúc cắt</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Tỷ lệ X</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Tỷ lệ Z</translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation>Xoay X</translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation>Xoay Y</translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation>Xoay Z</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Vị trí X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Vị trí Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Vị trí Z</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Độ lệch điểm giữa</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation>Hiện Bolton</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Không gì</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Chiều dài cung</translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation>Độ rộng răng</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Độ rộng 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Độ rộng 6-6</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(CHƯA XÁC ĐỊNH)</translation>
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
        <translation>Các cung răng đã bắt đầu và kết thúc tại các điểm tiếp xúc ngoài cùng của răng (hoặc không răng nào có đủ cả hai điểm tiếp xúc): không có gì thay đổi.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Hoạt ảnh giá khớp ảo</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Đưa hàm ra trước</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Xoay quanh lồi cầu</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Xoay quanh lồi cầu phải</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Xoay quanh lồi cầu trái</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Khám trên giá khớp</translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation>Qua lại</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Tính khớp cắn</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Giá trị tối thiểu</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Giá trị tối đa</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Khoảng thời gian</translation>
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
        <translation>độ</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Sửa attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Chọn attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Lõm</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Chọn loại</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Chọn hình dạng</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Chọn kích thước</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Mặt ngoài</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Mặt trong</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Cho phép di chuyển tự do</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation>Số đo mắc cài</translation>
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
        <translation>Vị trí mắc cài</translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation>Bước di chuyển:</translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation>Bước xoay:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Xoay thuận chiều</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Xoay ngược chiều</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation>Bộ mắc cài</translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation>Chọn bộ mắc cài</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Gỡ mắc cài</translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation>Sao chép vị trí từ...</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Tự động xoay mô hình</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Mắc cài</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Thư viện:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Mắc cài:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Dùng mắc cài</translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation>Khoảng cách tới rìa:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Độ nghiêng:</translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation>Khoảng cách tới răng trước:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Bật tinh chỉnh</translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation>Vị trí mặt cắt:</translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation>Khoảng cách rìa:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Vào</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation>Số đo mắc cài</translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation>Chấp nhận và dây cung</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Chấp nhận tất cả</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Chấp nhận mắc cài hàm trên</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Chấp nhận mắc cài hàm dưới</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation>Đặt lên dây cung, kiểm tra va chạm</translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation>Đặt lên dây cung, đặt lại vị trí</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Danh sách mắc cài đã dùng</translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation>Gửi mô hình lên máy chủ!</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Tạo XML</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Bỏ chấp nhận</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Tắt tinh chỉnh</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Bỏ chấp nhận mắc cài hàm trên</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Bỏ chấp nhận mắc cài hàm dưới</translation>
    </message>
    <message>
        <source> (right)</source>
        <translation> (phải)</translation>
    </message>
    <message>
        <source> (left)</source>
        <translation> (trái)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Chưa cài đặt thư viện mắc cài. Vì vậy IPA sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Răng chưa có số đo. Vì vậy IPA sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation>Chọn bộ mắc cài cho:</translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation>Thay mắc cài trên:</translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation>Vị trí mắc cài: </translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Lưu XML mắc cài thành</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Tệp XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Không thể ghi tệp %1.</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung dưới vì dây cung này không được phép</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung trên vì dây cung này không được phép</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Không thể đặt mắc cài lên các dây cung vì các dây cung này không được phép</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Không thể đặt mắc cài lên dây cung</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Đang kiểm tra va chạm giữa các răng</translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation>Sao chép vị trí</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Sao chép từ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Mắc cài dùng trong ca này:</translation>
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
        <translation>Kết quả phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Kỳ vọng</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Sai lệch</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Chênh lệch</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Chẩn đoán</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Phân tích</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation>Xuất kết quả ra tệp</translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation>Đặt lại tất cả các điểm</translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation>Hiện tên điểm</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Hiện hình trợ giúp</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Vẽ mô mềm</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Xóa mô mềm</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Đường trợ giúp</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Kích thước điểm</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Kích thước nhãn</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Đặt lại điều chỉnh</translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation>Đường trợ giúp</translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation>Di chuyển dọc đường trợ giúp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Vẽ đường nét</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>To compare</source>
        <translation>Để so sánh</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation>Mô mềm</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>So sánh giá trị</translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation>Báo cáo phẫu thuật</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Curent</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation>Chọn điểm hiệu chuẩn thứ nhất</translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation>Chọn điểm hiệu chuẩn thứ hai</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Đổi tên đường</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Đang tạo phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Sửa phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Không thể phân tích sọ mặt khi chưa đặt ảnh phim sọ.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Bạn có muốn hiệu chuẩn ảnh không? Nếu không hiệu chuẩn, sẽ không có kết quả đo tuyến tính của phân tích</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Ghi đè</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Bạn có muốn ghi đè phân tích sọ mặt hiện có đã thực hiện trên ảnh này không?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Lỗi tệp</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Không thể tải tệp phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Không thể tải phân tích sọ mặt do tệp XML không hợp lệ</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>STT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Độ lệch chuẩn</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Chênh lệch</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Bạn có muốn thêm ảnh kết quả không?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Nhập tên ảnh:</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Chưa xác định ảnh phim sọ</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Không thể hoàn tất. Chưa đánh dấu hết các điểm</translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation>Bộ mô hình này không có hình ảnh. Phim X-quang sọ nghiêng nằm trong bộ mô hình %1: hãy chọn bộ mô hình đó để vẽ phân tích.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation>Bộ mô hình này không có hình ảnh. Hình ảnh nằm trong bộ mô hình %1: hãy chọn bộ mô hình đó, hoặc thêm phim X-quang vào bộ này trong bảng Hình ảnh.</translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation>Bộ mô hình này không có hình ảnh. Hãy thêm phim X-quang trong bảng Hình ảnh trước.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation>Chọn điểm thứ nhất</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Chọn điểm thứ hai</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Chọn loại hàm</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Khoảng cách điểm-điểm</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Khoảng cách điểm-đường</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Khoảng cách đường-đường</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Góc qua 3 điểm</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Góc giữa 2 đường</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Khoảng cách điểm-điểm trên mặt phẳng</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Khoảng cách có dấu điểm-điểm trên mặt phẳng với điểm tham chiếu</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Góc có dấu qua 3 điểm</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Khoảng cách có dấu từ điểm tới đường</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Hiệu chiều dài các đoạn</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Tổng các hàm</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Tên điểm</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Chiếu điểm lên đường</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Trung điểm</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Đường cắt</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Xoay điểm</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Ẩn điểm này</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Thêm điểm</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Lưu điểm</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Xóa điểm đã chọn</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Tên đường:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Ký hiệu:</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Vuông góc tại điểm thứ nhất</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Không kết thúc đường tại điểm thứ nhất</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Vuông góc tại điểm thứ hai</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Không kết thúc đường tại điểm thứ hai</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Song song với X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Song song với Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ẩn đường này</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Thêm đường</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Lưu đường</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Xóa đường đã chọn</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Tên hàm</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Chọn đối số thứ nhất</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Chọn đối số thứ hai</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Chọn đối số thứ ba</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Chọn đối số thứ tư</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Giá trị chuẩn</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Độ lệch chuẩn</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Hướng góc vuông</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Thêm hàm</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Lưu hàm</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Xóa hàm đã chọn</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Hiện tất cả các điểm</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Thêm hình trợ giúp</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Danh sách điểm:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Điểm trước</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Điểm sau</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Sửa tên phân tích</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Sửa điểm</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Sửa đường</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Sửa hàm</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Sửa hình trợ giúp</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Mặc định phải</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Mặc định trái</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Mặc định Nga</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Tệp hình ảnh (*.jpg)</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Lưu XML phân tích sọ mặt thành</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Tệp XML (*.xml)</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Chọn đường</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Chọn hàm</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Chưa chọn loại hàm</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Lỗi lưu hàm</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Các đối số của hàm không được trùng nhau</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Chưa chọn đối số của hàm</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Lỗi thêm hàm</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Tên hàm trống</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Ký hiệu hàm trống</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Tên hàm đã tồn tại</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Ký hiệu hàm đã tồn tại</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Độ lệch của hàm được xác định sai. Phải là một số khác 0</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Lưu hàm thành hàm mới</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Chọn điểm cần chiếu</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Chọn đường để chiếu lên</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Chọn điểm cần xoay</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Chọn điểm tâm</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Chọn tâm xoay</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Chọn điểm cần xoay</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Chọn đường để chiếu lên</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Chọn điểm cần chiếu</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Chọn điểm thứ nhất để lấy trung điểm</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Chọn điểm thứ hai để lấy trung điểm</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Chọn đường cắt thứ nhất</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Chọn đường cắt thứ hai</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Hai đường không được trùng nhau</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Lỗi thêm điểm</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Tên điểm trống</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Ký hiệu điểm trống</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Tên điểm đã tồn tại</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Ký hiệu điểm đã tồn tại</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Lưu điểm thành điểm mới</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Lỗi xóa điểm</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Điểm đang được dùng trong hàm!</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Lỗi thêm đường</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vui lòng chọn các điểm của đường</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Các điểm của đường phải khác nhau</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Tên đường trống</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Ký hiệu đường trống</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Ký hiệu đường đã tồn tại</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Đã có đường chứa các điểm này: </translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Lưu đường thành đường mới</translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Tên đường đã tồn tại</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Chọn mô hình để chồng hình</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Mô hình thứ nhất</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Mô hình thứ hai</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation>Tài khoản khách hàng</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Second name</source>
        <translation>Tên đệm</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation>Hậu tố mã</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation>Tên hiển thị</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Mắc cài</translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation>Ẩn nướu</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Cung răng</translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation>Mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation>Chỉ răng đã chọn</translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation>Chỉ đường viền</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Cập nhật khớp cắn</translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation>Điểm xoay thứ hai</translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation>Giới hạn di chuyển</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation>Tải attachment âm</translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation>Attachment từ danh mục</translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation>Ẩn attachment</translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation>Ẩn attachment âm</translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation>Ẩn các attachment khác</translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation>Va chạm</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Độ xuyên</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation>Bắt đầu phân đoạn: mô hình được phân tích và bạn chọn chế độ.</translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation>Hàm dưới: chọn ít nhất bốn điểm quanh mỗi răng dưới, rồi nhấn Tiếp.</translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Hàm trên: kiểm tra các đường viền; tạo hoặc chọn lại những đường còn thiếu.</translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation>Hàm dưới: kiểm tra các đường viền; tạo hoặc chọn lại những đường còn thiếu.</translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation>Hàm trên: đặt nón cho từng răng.</translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation>Hàm dưới: đặt nón cho từng răng.</translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation>Răng đã được cắt. Nhấn Tiếp để chuẩn bị set-up.</translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation>Hàm trên: chọn một răng và chọn ít nhất bốn điểm quanh răng đó; rồi đến răng tiếp theo. Nhấn Tiếp khi xong.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Hủy phân đoạn</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Đường viền</translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation>Chọn một răng ở trên, rồi nhấp chuột phải vào ít nhất bốn điểm trên nướu quanh răng đó. Có thể kéo điểm bằng chuột trái.</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Thêm điểm</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Xóa điểm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Xóa đường viền</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Kéo</translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation>Số điểm đường viền đi theo điểm được kéo ở mỗi bên</translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Tạo đường viền</translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation>Chấp nhận đường viền</translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation>Tìm đường viền</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Kích thước nón</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Xoay nón</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Để đổi trục răng, hãy chọn răng trên thẻ đường viền.
Sau đó thêm nón.</translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Để bắt đầu xác định đường viền, hãy chọn răng trên thẻ đường viền.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Để đổi trục răng, hãy chọn răng trên thẻ đường viền.
Sau đó cắt răng.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation>Tạo khay niềng</translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation>Các bước khay niềng từ vị trí ban đầu đến vị trí cuối</translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation>Tạo theo các vị trí</translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation>Các bước khay niềng qua mọi vị trí giữa vị trí ban đầu và vị trí cuối</translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation>Số bước cần thiết</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation>Dịch chuyển lớn nhất giữa hai bước cần thiết</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation>Góc xoay lớn nhất giữa hai bước cần thiết</translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation>Tính các bước</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation>Bước cần thiết trước</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation>Bước cần thiết sau</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Nhập attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Chọn răng mang</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Tệp mô hình (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Không tìm thấy đối tượng nào</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Không thể đặt mắc cài lên dây cung</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung dưới vì dây cung này không được phép</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung trên vì dây cung này không được phép</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Không thể đặt mắc cài lên các dây cung vì các dây cung này không được phép</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Phân đoạn răng thất bại!</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Không có đường viền</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Vui lòng xác định ít nhất một đường viền</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Vui lòng kiểm tra đường viền trên: </translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Đang tính khoảng cách set-up</translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Vui lòng chọn thêm điểm.
Tạo đường viền thất bại! </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Đã chấp nhận tất cả đường viền!</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tất cả đường viền đã sẵn sàng!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Tạo ít nhất 1 đường viền</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Khi chấp nhận các đường viền hiện có, bạn sẽ không thể xác định thêm đường viền khác!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Không thể tìm đường viền cho mô hình này.
Hãy thử chế độ thủ công.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Đã tìm xong đường viền!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Đã phân đoạn răng xong!</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Đã chọn: KHÔNG</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Vị trí cuối</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Lên trên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Xuống dưới</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Bước</translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation>Bước của răng đã chọn</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Thêm vị trí</translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation>Vị trí mới từ răng ở trạng thái hiện tại</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up từ cung răng</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up từ mắc cài</translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation>Set-up từ cung 3D</translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation>Khoảng cách giữa các răng</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation>Hàm</translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation>Tối thiểu [mm]</translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation>Tối đa [mm]</translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation>Xoay [°]</translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation>Các bước khay niềng</translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation>Dịch chuyển tối đa [mm]</translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation>Xoay tối đa [°]</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Chỉ hàm trên</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Chỉ hàm dưới</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation>Hiện đường cong</translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation>Đường cong trong phạm vi toàn cục</translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation>Mô phỏng mô mềm</translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation>Vị trí răng theo set-up</translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation>Vị trí răng theo mô hình</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Đã chọn: </translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation>Hình ảnh phủ trên set-up</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Mặt nạ...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Gần hơn</translation>
    </message>
    <message>
        <source>Farther</source>
        <translation>Xa hơn</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Lớn hơn</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Nhỏ hơn</translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation>Nghiêng theo khung nhìn</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Độ trong suốt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Nhấp chuột phải để đặt điểm. Nhấp chuột trái vào điểm và kéo để di chuyển.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Phóng to và thu nhỏ bằng con lăn chuột</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Đặt lại các điểm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Sao chép bố cục</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Đổi tên bố cục</translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation>Chỉ hàm trên: %1 bước</translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation>Chỉ hàm dưới: %1 bước</translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation>Cả hai: %1 bước</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Vị trí ban đầu hàm trên</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Vị trí ban đầu hàm dưới</translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation>Vị trí khay niềng trên - %1</translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation>Vị trí khay niềng dưới - %1</translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation>Không có răng nào di chuyển giữa vị trí ban đầu và vị trí cuối: không có bước khay niềng nào để tạo. Hãy chọn vị trí cuối của set-up trước.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Lưu ý: %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Đặt ghi chú</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Đặt hình ảnh</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Đặt ghi chú mới nhất</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Đặt ghi chú cũ nhất</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Đặt mô hình</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation>Thêm điểm toàn cảnh</translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation>Tạo khung nhìn toàn cảnh</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Xóa điểm</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Thêm điểm phía trước</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Thêm điểm phía sau</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Xóa tất cả các điểm</translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation>Xóa điểm thần kinh</translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation>Thêm điểm thần kinh phía trước</translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation>Thêm điểm thần kinh phía sau</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất điểm thần kinh</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation>2 x 2 khung nhìn</translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation>1 + 3 khung nhìn</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Vừa khung nhìn</translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation>Chưa tải khối thể tích</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Người chẩn đoán:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Nếu bệnh nhân đã hết tăng trưởng</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>CHẨN ĐOÁN - Điều chỉnh vị trí răng cửa và chờ đến tuổi dậy thì</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Vấn đề khớp cắn</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Trước-sau</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Chiều ngang</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Chiều đứng</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Loại sai lệch</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Loại I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Loại II, tiểu loại 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Loại II, tiểu loại 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Loại III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>do xương</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>do răng</translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation>Cắn chéo</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Cắn chìa</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Bất cân xứng</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>bất cân xứng do xương</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>bất cân xứng do răng</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Cắn phủ</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Cắn hở</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Cắn chéo trước/sau</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Cắn hở phía trước</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Còn răng sữa</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Mọc lạc chỗ</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Răng thừa</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Chậm mọc răng</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Dính khớp răng hàm sữa</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Khe thưa</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Chuyển vị răng</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Rối loạn mọc răng nguyên phát</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Di lệch răng do chấn thương</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Thiếu răng vĩnh viễn</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Chen chúc</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Chỉ mắc cài</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Bổ sung</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>sai lệch do xương</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>sai lệch do răng</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Vấn đề</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Tuổi</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Trưởng thành</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Sai lệch</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Bệnh kèm theo</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Điều trị chỉnh nha</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Điều trị</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Khí cụ bổ sung</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Không điều trị</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Điều trị chỉnh nha/nha chu/phục hình/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Cần điều trị phẫu thuật</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Điều trị chỉnh nha (ngụy trang)</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Trẻ em</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Hết tăng trưởng</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Bệnh kèm theo</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Khí cụ bổ sung</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Hiệu quả điều trị</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Điều trị chỉnh hình</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Vấn đề tăng trưởng</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Điều trị trước</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Theo dõi rồi điều trị</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Hàm hẹp</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Không có hiệu quả chỉnh hình</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Tuổi bệnh nhân</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Tuổi &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Tuổi 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Tuổi &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Loại 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Trong tuổi dậy thì</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Đã qua dậy thì</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Ngụy trang</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Loại 3</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Điều chỉnh cắn chéo phía trước</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx hoặc Mn</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Tuổi &lt; 10</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Tuổi &gt; 10</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Gia đình có sai lệch không</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Gia đình có sai lệch</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Gia đình không có sai lệch</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Mặt ngắn / mặt dài</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Điều trị </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Dậy thì</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Bệnh nhân</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>trưởng thành</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>trẻ em</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Bệnh nhân đã hết tăng trưởng</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Bệnh kèm theo (ví dụ nha chu, khớp thái dương hàm, mất nhiều răng, khác) cần điều trị chuyên khoa</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Tăng trưởng ảnh hưởng đến hiệu quả điều trị</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Cần phẫu thuật</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Điều trị chỉnh nha với khí cụ bổ sung (ngụy trang)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Cần điều trị chỉnh hình / chức năng</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Tăng trưởng gây khó khăn cho điều trị</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Khuyến nghị điều trị ban đầu / giới hạn</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Theo dõi rồi điều trị chỉnh nha</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Theo dõi rồi điều trị chỉnh nha (có thể ngụy trang)</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Sai lệch loại 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Sai lệch loại 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Cắn sâu/mặt ngắn, cắn hở/mặt dài</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Cần hiệu quả chỉnh hình</translation>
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
        <translation>Sai lệch liên quan đến:</translation>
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
        <translation>Trong gia đình có ai từng có sai lệch tương tự không?</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Bệnh nhân đang trong tuổi dậy thì</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Đã qua dậy thì</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Có thể ngụy trang không?</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Bệnh nhân trước hoặc mới bắt đầu dậy thì?</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Mặt nạ kéo hàm</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Nẹp Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Tiền sử</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Ngụy trang</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Tuổi: &lt; 11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Khí cụ tháo lắp</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Tuổi: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implant khẩu cái</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Tuổi: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Tuổi không quan trọng</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>CHẨN ĐOÁN</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>ĐIỀU TRỊ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>KHÔNG điều trị</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>KHÔNG điều trị bằng khí cụ</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>KHÔNG điều trị lúc này</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>CHẨN ĐOÁN - chờ đến tuổi dậy thì</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>CHẨN ĐOÁN - phẫu thuật</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>CHẨN ĐOÁN - điều trị ngụy trang</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>CHẨN ĐOÁN - điều trị để điều chỉnh cắn chéo phía trước</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation>Khám lâm sàng</translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation>1. Phát âm</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Tỷ lệ khuôn mặt</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Cười hở lợi</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Khi cười</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Hành lang má</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Biên độ vận động hàm dưới</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Tỷ lệ răng</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Cấu trúc nướu</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Vệ sinh răng miệng</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Vệ sinh chuyên nghiệp</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Điều trị y khoa cần thiết</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Viêm nhiễm</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Ghi chú khác</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. X-quang</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Viêm</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Phim toàn cảnh</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Phim sọ nghiêng</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>X-quang răng</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Khớp thái dương hàm</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Khi ngậm</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Khi há</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Chụp cắt lớp thể tích</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Không bình thường</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Phát âm bình thường</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Phát âm không bình thường</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Khi cười, môi có che quá nhiều răng cửa trên không?</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Trong giới hạn bình thường</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Hạn chế</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Nướu bình thường</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Nướu không bình thường</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - kém</translation>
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
        <translation>5 - tốt</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Có cần vệ sinh chuyên nghiệp không?</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Viêm nướu</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Viêm nha chu</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Ghi chú khác?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Thông tin bệnh nhân</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Tôi đã tạo đường cong toàn cảnh</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implant hàm trên</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation>Máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation>Chọn vùng</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation>Chiều cao bổ sung</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation>Có ống dẫn</translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation>Đế đặc</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Chi tiết chèn</translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation>Đường kính chi tiết chèn</translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation>Chiều cao chi tiết chèn đến điểm chặn</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Trụ phục hình</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Ống dẫn</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Chúng tôi nhận thấy:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Chưa tạo dây thần kinh</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Dây thần kinh đang ẩn</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implant đang ẩn</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Bạn vẫn muốn tạo máng hướng dẫn khoan?</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Tạo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Đang kiểm tra vùng an toàn</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Vui lòng kiểm tra khoảng cách giữa</translation>
    </message>
    <message>
        <source>and</source>
        <translation>và</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Lỗi khi tạo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Đã xảy ra sự cố khi tạo một số phần của máng hướng dẫn khoan</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Phỏng vấn - CHỈ ĐỌC</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Ngày phỏng vấn:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Xuất phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Quản lý FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Công cụ FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Mã khách hàng</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Làm mới thư mục chính</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Tạo thư mục</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Khóa tệp mô hình</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Khóa và tải xuống tệp mô hình</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Mở khóa tệp mô hình đã chọn</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Xóa tệp này</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Tạo thư mục</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Tên thư mục: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Lưu tệp thành</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Đang tải mô hình xuống</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Mở mô hình</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Bạn có muốn mở mô hình đã tải xuống không?</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ĐÃ KHÓA với khách hàng</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Đã gửi khách hàng kiểm tra</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Do khách hàng gửi</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Khách hàng đã chấp nhận</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Kết thúc:</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Định sẵn:</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Toàn dải</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Xương</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Mô mềm</translation>
    </message>
    <message>
        <source>Airways</source>
        <translation>Đường thở</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Thấp nhất</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Cao nhất</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Mặt nạ</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Tạo mặt nạ</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Tạo mặt nạ trống</translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation>Thêm điểm mặt nạ</translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation>Xóa điểm mặt nạ</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Cỡ cọ:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Xóa mặt nạ</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>Không có mặt nạ</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Khoảng giá trị khối </translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation>Đang tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Không đủ bộ nhớ. Hãy dùng chất lượng thấp hơn.</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Lỗi tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Không đủ bộ nhớ. Bạn có muốn xóa lịch sử hoàn tác và thử lại không?</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Đổi tên mặt nạ</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Công cụ tìm khớp cắn tốt nhất</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Tìm khớp cắn tốt nhất cho đối tượng</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Đối tượng</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Số bước</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Tịnh tiến theo trục X</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Tịnh tiến theo trục Y</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Tịnh tiến theo trục Z</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Xoay quanh trục X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Xoay quanh trục Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Xoay quanh trục Z</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Dùng tịnh tiến khi tính toán</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Cỡ bước (mm)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Dùng xoay khi tính toán</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Cỡ bước (độ)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Tính toán</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Số bước tính cần thiết: %1 </translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Đặt ghi chú</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Đặt hình ảnh</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Đặt ghi chú mới nhất</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Đặt ghi chú cũ nhất</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Đặt khoảng cách răng tối thiểu</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Đặt mài kẽ phía gần của răng</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Đặt mài kẽ phía xa của răng</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Đặt khoảng cách răng tối thiểu</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Khoảng cách:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Đặt mài kẽ phía xa của răng (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Mài kẽ:</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Đặt mài kẽ phía gần của răng (-)</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Đặt mô hình</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation>Mặt phẳng lưới</translation>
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
        <translation>Vị trí (mm)</translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation>Xoay (độ)</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation>Người giám hộ</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Họ</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Loại giấy tờ tùy thân</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Số giấy tờ tùy thân</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Số điện thoại</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Thoát không lưu</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Thêm người giám hộ mới</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Xác nhận thoát</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Bạn có chắc muốn thoát mà không lưu?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation>Chứng minh nhân dân</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Giấy phép lái xe</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Hộ chiếu</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Khác</translation>
    </message>
    <message>
        <source>First name: </source>
        <translation>Tên: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Họ: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Loại giấy tờ tùy thân: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Loại nào?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Số giấy tờ tùy thân: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Số điện thoại: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Điền biểu mẫu</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Vui lòng điền các trường bắt buộc</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Lỗi e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail không đúng. Vui lòng kiểm tra và nhập lại</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Trường bị bỏ trống</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Bạn có muốn thêm người giám hộ không có e-mail?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation>Mở tệp DICOM</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Tải tệp mô hình</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Xóa đế mẫu</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation>Xóa các đối tượng ẩn</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Khớp cắn</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Tách đối tượng</translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation>Mở chuỗi ảnh CBCT và đặt cửa sổ ảnh.</translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation>1 CBCT</translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation>Đặt cửa sổ khối thể tích để thấy rõ xương.</translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation>2 Xương</translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation>Tải mô hình các hàm và định hướng chúng.</translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation>3 Mô hình</translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation>Hiện một hàm và xóa các đối tượng không cần thiết.</translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation>4 Đối tượng</translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation>Chọn một đường quanh mô hình và cắt bỏ phần đế.</translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation>5 Đế mẫu</translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation>Kiểm tra mô hình trong bốn khung nhìn.</translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation>6 Khung nhìn</translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation>Kiểm tra khớp cắn của các mô hình.</translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation>7 Khớp cắn</translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation>Đặt các mô hình chồng lên khối thể tích CBCT.</translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation>8 Chồng hình</translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation>Tách các đối tượng thành từng phần.</translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation>9 Tách</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation>Hộp hài hòa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation>Thêm mô hình mới như thế nào?</translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation>Chỉ thêm mô hình 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Hợp nhất với mô hình khác</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dòng sản phẩm</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Đường kính implant</translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation>Chiều dài implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Trụ phục hình</translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation>Góc trụ phục hình</translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation>Xoay trụ phục hình</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Chiều cao nướu</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Chiều cao mão</translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation>Trụ phục hình chuẩn</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Căn trụ phục hình</translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation>Hai hình trụ</translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation>Ống dẫn hướng với hai hình trụ</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Khoảng cách hình trụ</translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation>Đường kính trong của ống dẫn</translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation>Chiều dài ống dẫn</translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation>Xoay ống dẫn</translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation>Chiều cao ống dẫn trên implant</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Xóa implant</translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation>Xuất các phần của máng hướng dẫn</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Đã khóa</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Đã mở khóa</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Bạn có chắc muốn xóa implant đã chọn?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Đang kiểm tra vùng an toàn</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Vui lòng kiểm tra khoảng cách giữa</translation>
    </message>
    <message>
        <source>and</source>
        <translation>và</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất tệp</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation>Thư mục tải lên %1 không tồn tại hoặc không thể ghi.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation>Đã xuất đối tượng: %1</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Tải tệp lên</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Đã xuất đối tượng. Không tắt máy trước khi thông báo tiếp theo xuất hiện.
Vui lòng kiểm tra hộp thư trong vòng 1 giờ tới</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation>Theo implant đã chọn</translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation>Độ lệch dọc theo implant</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Trình tạo implant</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dòng sản phẩm</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Trụ phục hình</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chi tiết chèn</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Hiện tất cả các lớp</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Lớp implant</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Số đoạn</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Độ lệch lớp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Vui lòng nhập tên nhà sản xuất.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Vui lòng nhập tên dòng sản phẩm.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Vui lòng nhập tên implant.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implant &apos;%1 - %2 - %3&apos; đã có trong thư viện implant!
Vui lòng đổi tên implant.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implant phải có ít nhất một đoạn.
</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Đường kính</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Bản vẽ implant</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Tổng chiều cao</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Thư viện implant</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Thêm wax-up</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Dùng implant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Xóa implant</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Bạn có chắc muốn xóa implant đã chọn?</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Đã nhập %1 implant. Bỏ qua %2 implant. Ghi đè %3 implant.</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Nhập thư viện</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Thư viện implant (*.il);;Thư viện implant (*.xml)</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Nhập thành công</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Nhập implant</translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation>Không có implant nào được nhập.</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Lỗi khi nhập thư viện</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Tìm thấy %1 implant sẵn sàng để nhập</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Xuất thư viện implant</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Chỉ xuất các implant đã chọn [Có] hay xuất tất cả implant [Không]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Thư viện implant (*.il)</translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation>Lỗi khi xuất thư viện</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation>Khóa implant</translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation>Bảo vệ implant của mô hình khỏi bị di chuyển bằng mật khẩu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Trụ phục hình</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Chi tiết chèn</translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation>Ống dẫn</translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation>Vùng an toàn</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Xóa implant</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation>Khóa / mở khóa di chuyển</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Đặt là hàm trên</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Đặt là hàm dưới</translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation>Đặt làm implant chuẩn</translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation>Căn theo implant chuẩn</translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation>Đặt làm trụ phục hình chuẩn</translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation>Căn trụ phục hình theo trụ chuẩn</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Khóa implant</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implant đã được khóa!</translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation>Các scan body tìm thấy sẽ được thêm vào thư viện scan body và tệp của chúng bị xóa khỏi thư mục dữ liệu. Tiếp tục?</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation>Thư viện implant</translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation>Implant hẹp hơn</translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation>Implant rộng hơn</translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation>Implant ngắn hơn</translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation>Implant dài hơn</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Thu hẹp</translation>
    </message>
    <message>
        <source>Widen</source>
        <translation>Mở rộng</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Rút ngắn</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation>Kéo dài</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Nhập scan body</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Sửa implant</translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation>Xuất chi tiết chèn và ống dẫn</translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation>Thay implant</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Nhập implant vào thư viện</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Thêm scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Xóa scan body</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Trụ phục hình</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Hiện trụ phục hình</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Chiều cao nướu</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Chiều cao mão</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Hiện scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Tạo implant thất bại!</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Đã có implant trùng tên. Ghi đè?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Tệp STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Lưu chi tiết chèn thành</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>chitietchen.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Lưu ống dẫn thành</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>ongdan.stlx</translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation>Không thể ghi tệp %1</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Nhập scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Tìm thấy %1 scan body sẵn sàng để nhập</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Lỗi khi nhập scan body</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Nhập thành công</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Đã nhập %1 scan body.
Bỏ qua %2 scan body.
Ghi đè %3 scan body.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Tùy chọn nhập thư viện implant</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Ghi đè thư viện (xóa thư viện hiện tại và nhập thư viện mới)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Bổ sung thư viện (ghi đè implant đã có)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Bổ sung thư viện (bỏ qua implant đã có)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Tùy chọn nhập thư viện scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Ghi đè thư viện (xóa thư viện hiện tại và nhập thư viện mới)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Bổ sung thư viện (ghi đè scan body đã có)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Bổ sung thư viện (bỏ qua scan body đã có)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation>Bảng câu hỏi</translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation>Bắt đầu phỏng vấn</translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation>Bảng câu hỏi mới</translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation>Bảng câu hỏi đã trả lời</translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation>Phỏng vấn của bác sĩ</translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation>Phỏng vấn mới của bác sĩ</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Kế hoạch điều trị</translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation>Kế hoạch điều trị mới</translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation>Chẩn đoán mới</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Phỏng vấn mới</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Tên phỏng vấn:</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Thêm câu hỏi</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Lưu câu hỏi</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Câu hỏi:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Câu trả lời mẫu</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Xóa câu hỏi</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Chuyển câu hỏi lên</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Chuyển câu hỏi xuống</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Lưu câu hỏi thành câu hỏi mới</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Lỗi thêm câu hỏi</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Câu hỏi trống</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Lỗi lưu câu hỏi</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Lỗi tạo</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Tên trống</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation>Khóa bằng mật khẩu</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Khóa trong phiên hiện tại</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Di chuyển implant</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Nhóm đối tượng</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation>Thông tin khóa hồ sơ</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Phép đo macro</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Tên phép đo macro</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Phép đo macro</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Loại phép đo</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Đo cắn chìa</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Đo cắn phủ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng trán</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Cắt theo mặt phẳng hiện tại</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Cắt đảo ngược</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Đặt lại mặt cắt</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Đo đoạn</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Đo diện tích đoạn</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Đo điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Cắn chìa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Cắn phủ</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Đo theo điểm tham chiếu</translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation>Đường dẫn hướng</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Xóa phép đo</translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation>Tiếp tục chọn</translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation>Kết thúc chọn</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Hiện mặt cắt</translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation>Xóa các phép đo đang hiển thị</translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation>Chiếu phép đo đã chọn</translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation>Chiếu tất cả phép đo</translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation>Không chiếu phép đo nào</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Xóa mặt phẳng</translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation>Xóa các mặt phẳng đang hiển thị</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Đặt khung nhìn theo mặt phẳng</translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation>Xóa đường dẫn hướng</translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation>Xóa các đường dẫn hướng đang hiển thị</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Thêm macro</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Nhập macro</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Xuất macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Xóa macro</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Thêm phép đo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Đo</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Đổi tên và loại</translation>
    </message>
    <message>
        <source>Update position</source>
        <translation>Cập nhật vị trí</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Xóa các điểm</translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation>Mặt phẳng, mặt cắt và phép đo</translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation>Chương trình macro</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Hiện mắc cài</translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation>Mặt phẳng tọa độ</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Mặt phẳng</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Đường dẫn hướng</translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation>Phép đo macro</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Thêm macro mới</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Tên macro:</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Chương trình macro</translation>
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
        <translation>Tên</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Xóa mục đã chọn</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Thao tác này sẽ xóa tất cả ghi chú và ảnh. Bạn có muốn tiếp tục không?</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Không tìm thấy mã kiểm tra</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Chi tiết mã kiểm tra</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Bộ đếm sửa đổi</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Chữ ký số</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Mô hình là bản gốc</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Mô hình đã bị sửa đổi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation>Bộ chuyển động</translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation>Chọn bộ chuyển động</translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation>Bộ chuyển động %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Tự động xoay mô hình</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Khí cụ</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Thư viện:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Chiều dài:</translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation>Dùng khí cụ</translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation>Khoảng cách từ rìa:</translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation>Độ nghiêng:</translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation>Khoảng cách từ mắc cài tới rìa:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Bỏ chấp nhận</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Chưa cài đặt thư viện chuyển động. Vì vậy chức năng Chuyển động sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Răng chưa có số đo. Vì vậy chức năng Chuyển động sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation>Chọn bộ chuyển động cho:</translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation>Thay chuyển động trên:</translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation>Vị trí chuyển động: </translation>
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
        <translation>Thông tin ghi chú</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation>Thêm ghi chú</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Thay đổi ghi chú</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Thêm vùng ghi chú</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Xóa vùng ghi chú</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Xóa ghi chú</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>In ghi chú đã chọn</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>In tất cả ghi chú</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Lưu ghi chú đã chọn</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Lưu tất cả ghi chú</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Thêm tệp đính kèm</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Xóa tệp đính kèm</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Chỉ hiện ghi chú của mô hình đang hoạt động</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Ghi chú của người dùng</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Ghi chú tư vấn</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Tệp đính kèm</translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation>Chọn thư mục ghi chú</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Nội dung ghi chú</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Ghi chú của bác sĩ</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Ghi chú từ thư mục mô hình</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation>Không thể in ghi chú</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Lưu ghi chú dạng TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Tệp TXT (*.txt)</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Không thể mở tệp đã chọn để ghi</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Tệp đính kèm PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Bạn có muốn xóa tệp đính kèm này không? Không thể hoàn tác thao tác này!</translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation>Chọn thư mục ghi chú</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tất cả ghi chú</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Ghi chú đã chọn</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Biến đổi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Dùng biến đổi quanh điểm xoay</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Độ trong suốt</translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation>Tạo nhóm từ các đối tượng đang hiển thị</translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation>Trong miệng</translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation>Tìm khớp cắn tốt nhất</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Khóa di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Di chuyển đối tượng đã được khóa!</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Khóa nhóm đối tượng</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Nhóm đối tượng đã được khóa!</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Đang xuất tệp STL để tải lên...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Tải tệp lên</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Đã xuất đối tượng. Không tắt máy trước khi thông báo tiếp theo xuất hiện.
Vui lòng kiểm tra hộp thư trong vòng 1 giờ tới</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất tệp</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Xác nhận tải lên</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Vui lòng xác nhận bạn muốn tải lên &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Đổi tên đối tượng</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Đổi tên nhóm</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Thuộc tính đối tượng</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Tên đối tượng:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Màu:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Diện tích bề mặt:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Thể tích:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Số mặt:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Xuất đối tượng</translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation>Tệp STL (*.stl)</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Đang xuất tệp STL...</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Lỗi cắt</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Lỗi khi cắt hình học</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Lỗi thêm</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Lỗi khi thêm hình học</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Dây thần kinh</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Đổi đường kính dây thần kinh</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Đường kính:</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Xóa các đối tượng nhỏ</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Ngưỡng số mặt:</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Gán đối tượng là răng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Chọn răng ảo</translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation>Di chuyển đối tượng trong khung nhìn</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Xóa đối tượng</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Đổi màu đối tượng</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Xóa mọi đối tượng đang ẩn</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Nhân bản đối tượng</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Đảo ngược đối tượng</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Chỉ hiện hàm trên kèm răng</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Chỉ hiện hàm dưới kèm răng</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Tạo nhóm từ mọi đối tượng đang hiện</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Xóa nhóm (bỏ nhóm các đối tượng)</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Đổi màu nhóm</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Nhân bản nhóm</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Đảo ngược nhóm</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Tải đối tượng lên</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Tải đối tượng lên kèm scan body</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Cắt lỗ theo chi tiết chèn</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Thêm chi tiết chèn vào đối tượng</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Thêm trụ phục hình vào đối tượng</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Cắt lỗ theo implant</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Tạo dây thần kinh</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Đặt điểm thần kinh</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất điểm thần kinh</translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation>Đặt lại hộp thoại gán răng</translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation>Khóa di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Khóa nhóm đối tượng</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Di chuyển đối tượng đến điểm tiếp xúc đầu tiên</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Thêm răng ảo</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Gỡ attachment</translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation>Đặt vị trí hiện tại làm ban đầu</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Tối ưu hóa</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Đặt lại biến đổi</translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation>Áp dụng biến đổi</translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation>Áp dụng biến đổi cho tất cả</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Tách đối tượng</translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation>Hủy tách đối tượng</translation>
    </message>
    <message>
        <source>Set points</source>
        <translation>Đặt điểm</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Đảo hướng</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Tối ưu hóa</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Ngưỡng số mặt:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Góc tối thiểu:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Cạnh tam giác tối thiểu:</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation>Định hướng</translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation>Mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Mặt phẳng Frankfort:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Hai điểm Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Hai điểm Orbitale</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation>Chọn theo thứ tự:
1. Orbitale
2. Porion phải
3. Porion trái
4. Một điểm trên đường giữa</translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation>Chọn theo thứ tự:
1. Orbitale phải
2. Porion
3. Orbitale trái
4. Một điểm trên đường giữa</translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation>Chọn các điểm định hướng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation>Tư thế đầu tự nhiên theo khung nhìn hiện tại</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation>Trước-sau</translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation>0 - Lồng múi tốt, loại I, II hoặc III</translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation>1 - Lệch dưới nửa đơn vị so với lồng múi hoàn toàn</translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation>2 - Nửa đơn vị (múi đối múi)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Chiều đứng</translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation>0 - Không cắn hở bên</translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation>1 - Cắn hở bên lớn hơn 2 mm ở ít nhất hai răng</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Chiều ngang</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Không cắn chéo</translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation>1 - Có xu hướng cắn chéo</translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation>2 - Một răng cắn chéo</translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation>3 - Nhiều hơn một răng cắn chéo</translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation>4 - Nhiều hơn một răng cắn kéo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation>Đường giữa</translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation>0 - Trùng nhau và lệch đến một phần tư độ rộng răng cửa dưới</translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation>1 - Từ một phần tư đến một nửa độ rộng răng cửa dưới</translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation>2 - Lớn hơn một nửa độ rộng răng cửa dưới</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation>Cắn phủ</translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation>Không cắn phủ và không cắn hở</translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation>Cắn phủ đo được</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Điểm:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Phép đo mới</translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation>Mức cắn phủ</translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation>0 - Phủ đến một phần ba răng cửa dưới</translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation>1 - Phủ từ một phần ba đến hai phần ba</translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation>2 - Phủ từ hai phần ba đến toàn bộ răng</translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation>3 - Phủ bằng hoặc hơn toàn bộ răng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation>Cắn chìa</translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation>Cắn chìa đo được</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Điểm:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation>Phép đo mới</translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation>Cắn chéo răng trước</translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation>0 - Không cắn chéo</translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation>1 - Một hoặc nhiều răng cắn đối đầu</translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation>2 - Một răng cắn chéo</translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation>3 - Hai răng cắn chéo</translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation>4 - Hơn hai răng cắn chéo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation>Điểm tiếp xúc</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Xóa điểm</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Thêm điểm phía trước</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Thêm điểm phía sau</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất điểm thần kinh</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation>1 x 1 lát cắt</translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation>2 x 1 lát cắt</translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation>3 x 2 lát cắt</translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation>4 x 3 lát cắt</translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation>Định vị implant ở hàm trên</translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation>Định vị implant ở hàm dưới</translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation>Các lát cắt ngang của khối thể tích dọc đường cong toàn cảnh</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation>Ảnh toàn cảnh của khối thể tích</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Căn giữa theo chiều dọc</translation>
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
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Mật khẩu quá ngắn (ít nhất 5 ký tự)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Mật khẩu không khớp!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Mật khẩu không đúng!</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Ngày sinh</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Nơi sinh:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Số nhà</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Thành phố</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Mã bưu chính</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Điều trị</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Đã hoàn tất điều trị</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Bắt đầu điều trị</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Kết thúc điều trị</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Chọn ảnh từ hình ảnh của mô hình</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Chọn ảnh từ ổ đĩa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation>Người giám hộ…</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Bệnh nhân mới</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Thoát không lưu</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vui lòng điền ít nhất tên và họ!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Bạn có thật sự muốn thêm bệnh nhân này mà không có số điện thoại?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Xác nhận thoát</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Bạn có chắc muốn thoát mà không lưu?</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Tệp hình ảnh (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation>Bệnh nhân: %1 %2, %3 tuổi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Thông tin hình ảnh</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Tiền tố</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Thêm tên</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Cho phép thêm tên định sẵn vào tên tệp</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Hủy tất cả</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cắt ảnh</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Cắt hình ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation>Nghiêng_trái</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Nửa_nghiêng_trái</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Thẳng</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Cười</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Nửa_nghiêng_phải</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Nghiêng_phải</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Phim toàn cảnh</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Khớp cắn</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Trong_miệng_phải</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Trong_miệng_trái</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Thêm hình ảnh</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Xóa hình ảnh</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Xuất hình ảnh</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Xuất tất cả hình ảnh</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Hiệu chuẩn hình ảnh</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Đổi tên và mô tả hình ảnh</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Xoay trái</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Xoay phải</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Cắt hình ảnh</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Lên trên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Xuống dưới</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>In hình ảnh</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Tạo ảnh phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Đặt làm phim sọ nghiêng</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Đặt làm ảnh cá nhân</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Tiền cảnh</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Đặt lại mặt phẳng hình ảnh</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Hiện dưới dạng cửa sổ nổi</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Hình ảnh đã tồn tại</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Vui lòng đổi tên hình ảnh</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Thêm hình ảnh vào mô hình</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Lỗi bộ nhớ</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Lỗi tải tệp</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Tệp hình ảnh (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Lỗi tải tệp. Không nhận dạng được định dạng.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation>Bạn có muốn xóa hình ảnh không?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Áp dụng cho ảnh mới</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Tệp hình ảnh (*.jpg)</translation>
    </message>
    <message>
        <source>File save error</source>
        <translation>Lỗi lưu tệp</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Hình ảnh đã chọn</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Không thể khởi động máy in</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Đầu</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Chân</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Trước</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Mặt phẳng thứ nhất</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Mặt phẳng thứ hai</translation>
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
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Chiếu số đo lên mặt phẳng</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Chiếu số đo răng hàm trên lên mặt phẳng</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Chiếu số đo răng hàm dưới lên mặt phẳng</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation>Số đo cung răng</translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation>Độ rộng trên 6-6</translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation>Độ rộng trên 3-3</translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation>Độ rộng dưới 6-6</translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation>Độ rộng dưới 3-3</translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation>Hướng chiều cao dưới</translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation>Hướng chiều cao trên</translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation>Điểm đỉnh cung dưới</translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation>Điểm đỉnh cung trên</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Độ rộng 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Độ rộng 6-6</translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation>Hướng chiều cao</translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation>Điểm đỉnh cung</translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation>Chiều dài cung trên</translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation>Chiều dài cung dưới</translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation>Chiều cao trên</translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation>Chiều cao dưới</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Chênh lệch</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation>Lưu các giá trị hiện tại làm tham chiếu</translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation>Răng ảo</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Xoay trái</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Xoay phải</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation>Điền hồ sơ bệnh án...</translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation>Phần đã điền</translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation>Phần trống</translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation>Phần điền một phần</translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation>Phần không áp dụng</translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation>Hồ sơ bệnh án PDF</translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation>Biên bản nhân trắc PDF</translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation>Phân tích sọ mặt PDF...</translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation>Hồ sơ bệnh án</translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation>Lưu hồ sơ bệnh án</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Tệp %1 đã tồn tại. Thay thế?</translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation>Không thể ghi PDF hồ sơ bệnh án vào %1.</translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation>Lưu biên bản nhân trắc</translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation>Biên bản nhân trắc</translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation>Không thể ghi biên bản vào %1.</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Chưa thực hiện phân tích sọ mặt nào</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation>Tùy chọn nhập STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Chọn tùy chọn nhập tệp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation>Căn giữa hình học 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Đảo ngược hình học 3D</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Tỷ lệ:</translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation>Tỷ lệ phải lớn hơn 0.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Thư viện scan body</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Nhà cung cấp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Dùng scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Nhập scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Tìm thấy %1 scan body sẵn sàng để nhập</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Lỗi khi nhập thư viện</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Đã nhập %1 scan body.
Bỏ qua %2 scan body.
Ghi đè %3 scan body.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Nhập thành công</translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation>Không có scan body nào được nhập.</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Đặt ghi chú</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Sửa ghi chú</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Đặt hình ảnh</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Đặt ghi chú mới nhất</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Đặt ghi chú cũ nhất</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Đặt mô hình</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Vùng chọn</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Cỡ cọ:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Thiết lập set-up bán tự động</translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Cung trên</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Cung dưới</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Chiều dài đường viền hiện tại: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Độ rộng 3-3 hiện tại: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Độ rộng 6-6 hiện tại: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Chiều cao hiện tại: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Chiều dài hiện tại: </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Chọn thư viện mắc cài</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Mắc cài</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vui lòng chọn bộ mắc cài cho cung trên</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vui lòng chọn bộ mắc cài cho cung dưới</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Thông tin người dùng </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Nội dung phản hồi </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Chủ đề:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Gửi phản hồi này vào e-mail của tôi</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Lỗi e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail không đúng. Vui lòng kiểm tra và nhập lại</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Đã gửi thư!

</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation>Định nghĩa phím tắt</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Phím tắt cho thao tác đã chọn:</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Gán phím tắt mới</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Gán</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Phím tắt mới đã được gán cho:</translation>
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
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>information</source>
        <translation>thông tin</translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Phím tắt mới sẽ có hiệu lực sau khi khởi động lại chương trình</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [không có ngày]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Hiện lát cắt trái của khối thể tích</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Hiện lát cắt trước của khối thể tích</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Hiện lát cắt phải của khối thể tích</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Chồng hình</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Xóa các điểm</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Xóa điểm cuối ở khung nhìn trên</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Xóa điểm cuối ở khung nhìn dưới</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Chồng hình từng phần riêng</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Biến đổi chung</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation>Chọn các điểm phẫu thuật</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation>Cắt phía ngoài</translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation>Cắt mặt phẳng trên</translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation>Cắt mặt phẳng dưới</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Biến đổi</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Lỗi cắt đối tượng 3D</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Kiểm tra xem vị trí mặt phẳng &apos;sau&apos; và &apos;trước&apos; có nằm ngoài cấu trúc đối tượng không</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Máng hướng dẫn phẫu thuật</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Mã tham chiếu khách hàng</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Loại kế hoạch phẫu thuật ảo</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Đối tượng hàm dưới</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Đối tượng trước điều trị</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Đối tượng sau điều trị</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Chuyển thẻ lên</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Chuyển thẻ xuống</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Vị trí lưu ảnh</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Trong tệp mô hình</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Trong thư mục ảnh chung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Giữ tỷ lệ</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Điểm ảnh</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Phân đoạn răng hàng loạt</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Thêm tệp</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Bỏ các tệp không được chọn</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Tệp đã thêm</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Đang thêm tệp vào chế độ hàng loạt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation>Hiện mẹo</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Kế hoạch điều trị</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Vấn đề chính</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Người này có cần điều trị trước chỉnh nha không?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Chẩn đoán</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Kế hoạch điều trị</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Thông tin khác</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Mục tiêu điều trị</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Mô tả chính về điều trị</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Mắc cài sử dụng</translation>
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
        <translation>Tần suất tái khám</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Khuyến nghị điều trị</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Khuyến nghị duy trì</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Khí cụ y tế sử dụng</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Tên khí cụ</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Thời gian dùng khí cụ</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Thêm khí cụ</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Lưu khí cụ</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Xóa khí cụ đã chọn</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Thêm thông tin khí cụ</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Vui lòng điền tên khí cụ</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Dây cung</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Tên dây cung</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Thời gian dây cung</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Thêm dây cung</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Lưu dây cung</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Xóa dây cung đã chọn</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Thêm thông tin dây cung</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Vui lòng điền tên dây cung</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Điều trị bổ sung</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Tên điều trị</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Thời gian điều trị</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Thêm điều trị</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Lưu điều trị</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Xóa điều trị đã chọn</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Thêm thông tin điều trị</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Vui lòng điền tên điều trị</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Trình tự đã định</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Thêm trình tự cho chen chúc &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Thêm trình tự cho chen chúc &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Vui lòng nhập số tuần hợp lệ</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation>Mivo phiên bản 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Hỗ trợ macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Hoàn tác/Làm lại trong mọi chức năng</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Hỗ trợ phân đoạn răng</translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation>Thay đổi giá khớp ảo</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Nhiều giao diện khác nhau</translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation>Chế độ xem so sánh mới</translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation>Thay đổi chế độ đo macro</translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation>Sửa hỗ trợ độ trong suốt</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Hỗ trợ nhiều mặt phẳng</translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation>Phép đo mặt phẳng tới mặt phẳng mới</translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation>Thay đổi ghi chú của người dùng</translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation>Thay đổi tính năng chụp ảnh</translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation>Mivo phiên bản 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Thêm và hiệu chỉnh hình ảnh vào mô hình</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Chồng điểm lồi cầu dựa trên ảnh X-quang</translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation>Mivo phiên bản 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Xếp răng có mắc cài lên cung</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Giá khớp ảo</translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation>Mivo phiên bản 2.4</translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation>Tắt hàm dưới hoặc hàm trên cũng tắt mọi đối tượng con liên kết</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 kiểu lưới trong mọi chiều</translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation>Mivo phiên bản 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Phân tích chỉ số PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Khớp cắn 3D</translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation>Mivo phiên bản 1.6</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Phiên bản ngôn ngữ mới và tự động xử lý chúng</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Công cụ máng hướng dẫn</translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation>Mivo phiên bản 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Đo chiều dài cung</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Thước (có thể cấu hình hiển thị)</translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation>Mivo phiên bản 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Cải thiện độ trong suốt của răng</translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation>Phóng to sơ đồ khớp cắn</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Xem hình ảnh</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Đặt hình ảnh làm phim phân tích sọ mặt</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Hướng mũi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Chiều dài [mm]</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Lật ngang</translation>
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
        <translation>Vận động hàm</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Khám</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Khung hình</translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation>Lồi cầu</translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation>Xoay quanh lồi cầu phải</translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation>Xoay quanh lồi cầu trái</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Xoay quanh lồi cầu</translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation>Xoay lồi cầu phải</translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation>Xoay lồi cầu trái</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Đưa hàm ra trước</translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation>Góc lồi khớp trái</translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation>Góc lồi khớp phải</translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation>Chọn điểm lồi cầu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Hoạt ảnh</translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation>Đối tượng di chuyển</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>X-quang</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Vị trí Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Vị trí Z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation>X-quang thẳng</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Vị trí X</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Điểm mốc</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Há miệng</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Vận động sang bên</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt trước</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Nhai bên phải</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Nhai bên trái</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Nhai</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Kiểu khám không xác định</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation>Chiều cao hàm trên:</translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation>Chiều cao hàm dưới:</translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation>Bắt đầu máng phẫu thuật</translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation>Tạo máng phẫu thuật</translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation>Hủy máng phẫu thuật</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Đang tạo máng phẫu thuật...</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Lỗi tạo máng phẫu thuật</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Lỗi khi tạo máng phẫu thuật</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Máng phẫu thuật</translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation>Đã lấy đường bao máng phẫu thuật. Không tạo lưới máng phẫu thuật từ đường bao này.</translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation>Nhấp vào các điểm của đường bao máng phẫu thuật trên mô hình (chế độ &quot;Chọn điểm&quot;).</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Thêm vào đâu?</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Bạn muốn thêm tài nguyên vào đâu?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Mô hình chính</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Mô hình đang hoạt động</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Tên không hợp lệ &quot;%1&quot;: tên phải là một thành phần đường dẫn, không chứa &quot;/&quot;, &quot;\&quot;, &quot;..&quot; hoặc ký tự điều khiển.</translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation>Lỗi FTP: %1 (%2)</translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation>Chưa đặt máy chủ FTP của labo.</translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation>Không thể mở tệp cục bộ %1 để ghi.</translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation>Không thể ghi tệp cục bộ %1.</translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation>không thể đọc tệp cục bộ</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Đường dẫn tệp cục bộ hoặc từ xa trống.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Tệp cục bộ không tồn tại.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Không thể xóa tệp hiện có trong thư mục tạm.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Không thể sao chép tệp vào thư mục tạm.</translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation>Tệp %1 không có trên máy chủ.</translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation>Không thể ghi tệp %1 trong thư mục tạm.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation>Mô hình đang được kiểm tra. Liên hệ văn phòng Kambrio để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation>Đơn đặt khay niềng đang chờ xử lý. Liên hệ văn phòng Kambrio để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation>Lỗi không xác định. Vui lòng liên hệ văn phòng Kambrio để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Vui lòng nhập họ tên đầy đủ của bệnh nhân</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Không thể xóa tệp trong thư mục tạm.</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Có một đơn hàng đang chờ. Bạn có muốn bắt đầu quy trình mới cho mô hình này không?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation>Đơn hàng đã được đặt. Liên hệ văn phòng Kambrio để biết thêm thông tin</translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation>Các thư mục sau trên máy chủ của labo có tên không dùng được và đã bị bỏ qua: %1</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation>Tải xuống %1 chưa hoàn tất: %2; tệp cục bộ không bị thay đổi.</translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation>Tải xuống %1 chưa hoàn tất hoặc bị hỏng: %2; tệp cục bộ không bị thay đổi.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Không có hình học nào được gửi tới luồng</translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation>Không thể ghi tệp PDF</translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation>Đang tạo biểu đồ</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Chưa tải hình học nào</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Không có ma trận được đặt tên</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Không có răng</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> hàm trên - đã hợp nhất</translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation> hàm dưới - đã hợp nhất</translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation> hàm trên - hợp nhất XONG</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> hàm dưới - hợp nhất XONG</translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation>Hợp nhất %1 thất bại: phép toán boolean trên %2 không tạo ra lưới kín. Không có gì được thêm vào.</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Đang hợp nhất</translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation>Không có bước set-up nào để hợp nhất: hãy tạo set-up trước.</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>nó không có mặt nào</translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation>các cạnh hở của nó không tạo thành vòng kín</translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation>một mép hở có %1 cạnh không phải là đường bao đơn khi nhìn ngang qua nó</translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation>miếng vá trên mép hở của nó sẽ cắt qua hàm (%1 mặt)</translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation>các miếng vá để lại %1 cạnh hở và %2 cạnh dùng chung cho hơn hai mặt</translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation>không tạo được lưới</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>không đủ bộ nhớ</translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation>Hợp nhất %1 thất bại: không thể khép kín mép hở của bản quét %2 để hợp nhất (%3). Không có gì được thêm vào.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation>Không thể đặt mắc cài lên mặt ngoài của răng %1 nên mắc cài chưa được gắn.</translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Thiếu răng hoặc răng chưa có đủ số đo nên thuật toán sẽ KHÔNG hoạt động</translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation>Xem hình ảnh</translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Tạo implant thất bại!</translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation>Đặt implant</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Răng %1 đã có implant. Bạn có chắc muốn thay thế không?</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>chứng chỉ của máy chủ không được tin cậy</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation>chứng chỉ của máy chủ dành cho tên máy chủ khác</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>chứng chỉ của máy chủ đã hết hạn</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>máy chủ từ chối kết nối</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>máy chủ không phản hồi kịp thời</translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation>không tìm thấy tên máy chủ</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation>Máy chủ không khả dụng: %1.</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>máy chủ không trả về phản hồi dùng được</translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation>chưa đặt máy chủ của labo</translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation>Gửi thư thất bại</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Không thể mở tệp

</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>chưa đặt máy chủ thư</translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation>máy chủ thư trả lời: %1</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Phản hồi không mong đợi từ máy chủ SMTP:

</translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation>không thể dùng địa chỉ người gửi hoặc người nhận</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>độ</translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation>Xoay quanh trục dọc: %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation>Thêm hình ảnh vào mô hình</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Lỗi tải tệp. Không nhận dạng được định dạng.</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [không có ngày]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Răng hiện tại</translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Một hàm</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Tất cả các răng</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Thực tế</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Ứng dụng đang chạy!</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Không hiện lại.</translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation>Mở gần đây 1</translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation>Mở gần đây 2</translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation>Mở gần đây 3</translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation>Mở gần đây 4</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Vùng an toàn được đặt dưới giá trị an toàn (%1 mm). Chúng tôi không khuyến nghị dùng giá trị này. Bạn vẫn muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Đang tạo hồ sơ bệnh án...</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Răng:</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Bản sao</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Đang phân tích mô hình...</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>đang lấp lỗ hổng...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Đang tạo bộ mắc cài...</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Đang tạo bộ chuyển động...</translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation>Đang tối ưu hóa...</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Đang thêm nón...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Đang xóa các đối tượng nhỏ...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Đang xuất mô hình...</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Phỏng vấn của bác sĩ</translation>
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
        <translation>Phân tích mô hình</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Chỉ số PAR</translation>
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
        <translation>độ lệch</translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation>Phân tích kiểu Nga</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Đối xứng</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Chiều cao răng</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up thủ công</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>San hô</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Lục lam</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Xanh lá</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Xanh chanh</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Đỏ tươi</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Nâu sẫm</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Xanh hải quân</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Xanh ô liu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Cam</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Phong lan</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Mận</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Tía</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Bạc</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Đỏ cà chua</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Ngọc lam</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Tím</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Vàng</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Nhấp chuột phải để chọn điểm đường viền</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Nhấp chuột phải vào điểm đường viền để thêm điểm mới</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Nhấp chuột phải vào điểm đường viền để xóa điểm này</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Giá khớp ảo, đưa hàm ra trước: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Giá khớp ảo, xoay quanh lồi cầu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Giá khớp ảo, xoay quanh lồi cầu phải: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Giá khớp ảo, xoay quanh lồi cầu trái: %1</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Xoay %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Dịch chuyển %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Nhấp chuột phải lên mô hình để chọn điểm chồng hình</translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation>
            <numerusform>Bạn đã chọn %n điểm</numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Nhấp chuột phải để chọn điểm phẫu thuật</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Nhấp chuột phải để chọn điểm lồi cầu trái</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Nhấp chuột phải để thêm vùng ghi chú</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Nhấp chuột phải để chọn điểm lồi cầu phải</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Nhấp chuột phải để chọn điểm của hệ tọa độ chung</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Nhấp chuột phải để chọn đối tượng cần tách</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Nhấp chuột phải để chọn điểm đo</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Nhấp chuột phải để chọn điểm đo macro</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Nhấp chuột phải để chọn điểm máng hướng dẫn</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Nhấp chuột phải để chọn điểm mặt phẳng</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Nhấp chuột phải để chọn điểm đối xứng</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Không thể chọn cùng lúc nhiều hơn một điểm ở cùng một phía của trục &apos;y&apos;</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Nhấp chuột phải để chọn các điểm máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Phát hiện va chạm</translation>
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
        <translation>Răng hàm trên đã cắt</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Răng hàm dưới đã cắt</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Đang phân đoạn răng...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Đang tạo đường viền...</translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation>Đang tìm đường viền...</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Đường viền đã được tạo</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Chọn ít nhất 4 điểm</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Đang tạo đường viền răng...</translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation>Đang tạo máng hướng dẫn khoan...</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation>Đang cắt lỗ trên đối tượng...</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Đang cắt các đối tượng...</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Điểm tới điểm</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Đoạn</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Diện tích đoạn</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Điểm tham chiếu</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Máng hướng dẫn</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Đối tượng</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation>Attachment đã thay đổi</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Thay đổi attachment có thể ảnh hưởng đến điều trị bằng khay niềng hiện có</translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation>Set-up đã thay đổi</translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation>Set-up đã bị thay đổi. Áp dụng thay đổi sẽ xóa dữ liệu khay niềng hiện có. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Không hiện lại cảnh báo này</translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation>Đã đạt số lượng attachment tối đa cho %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n tuần</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Chọn ảnh từ hình ảnh của mô hình</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation>BẢN GỐC</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Hồ sơ so sánh</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Chồng hình</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Lưu XML thành</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Tệp XML (*.xml)</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Đang tạo XML...</translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation>Hàm trên thứ nhất</translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation>Hàm dưới thứ nhất</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Hàm trên thứ hai</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Hàm dưới thứ hai</translation>
    </message>
</context>
</TS>

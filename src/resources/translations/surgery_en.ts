<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <source>Saving error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PONT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open cephalometry file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>Patient&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomCellChoice</name>
    <message>
        <source>Pick note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DicomSeries</name>
    <message>
        <source>not a DICOM file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belongs to another series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels, the series has %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the multi-frame file %1 is loaded alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same slice position as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same instance number as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file of the folder left out of the volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files of the folder left out of the volume:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 file gives no image position: the slices are ordered by their instance numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files give no image position: the slices are ordered by their instance numbers.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>All files give one image position: the slices are ordered by their instance numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not offer an encrypted connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer is not an FTP reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network library libcurl could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The search would need %1 calculation steps, more than %2. Please choose fewer steps or fewer axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking safety zones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section could not close the cut surface of every model: some pieces are left open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want remove %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Mivo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %2 points were picked round %1; pick at least 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contour of %1 is empty; pick the tooth again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contour of %1 does not pass by the points picked round it; move them onto the gum round the crown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contour of %1 does not enclose the points picked round it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contour of %1 runs round %2 as well; pick %1 between the two teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no crown stands inside the contour of %1; pick round the crown&apos;s foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cut of %1 does not close round its crown; check its contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contour of %1 runs along the end of the scan; pick it on the gum inside the scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the jaw could not be cut along the contour of %1; check that it runs round the crown&apos;s foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The faces of &quot;%1&quot; disagree in their winding at %2 edges that cannot be made to agree (a one-sided surface). Cuts, hole filling and booleans may fail there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the gum left where the hole of %1 meets its neighbour&apos;s folds through itself; pick the points of %1 between the teeth a little further from the neighbour&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scan of the %1 jaw folds through itself at %2, and the gum left after the cut with it; the teeth are cut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryJobFillHoles</name>
    <message>
        <source>The holes could not be filled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to fill the holes of this model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hole is too large to be filled. Are the model&apos;s units millimetres?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n edges would stay open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edges would be shared by more than two faces</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the surface would cross itself at %n faces</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The holes could not be filled: %1. The model was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no patch over its rim avoids crossing the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hole of %1 edges at (%2, %3, %4) mm: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 holes were filled. Not filled: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holes could not be filled: %1 The model was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would cover %2 mm², more than twice the %3 mm² its rim spans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patch over a rim of %1 edges would reach %2 mm beyond its rim, which is %3 mm across</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryJobGenerateRusianCard</name>
    <message>
        <source>The study has no medical card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The study has no patient record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medical card has no file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF writer for %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of the medical card could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medical card could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medical card could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Interview</name>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open interview file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not save interview file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterviewTabWidget</name>
    <message>
        <source>Treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 3D object would have more than %1 triangles. Try to use lower quality settings or a higher threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no volume to create a 3D object from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layers of the volume differ in size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the 3D object was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No part of the volume lies above the threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the threshold %1 the surface would be the border of the volume itself, not a structure in it. Choose a higher threshold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Macro</name>
    <message>
        <source>The file is too large to be a macro file: %1 bytes (at most %2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a macro file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files are broken and have been replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upper jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower jaw could not be merged: the boolean operation failed on %1. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study files (*.mvs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were skipped, their output file exists already:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create disc container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during creating ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model file (*.qel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.mvd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Kambrio&apos;s server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the implant properties toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laboratory mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was uploaded, but the mail telling the laboratory about it was not sent: %1

Send the mail again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the laboratory&apos;s mail settings are incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload model file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create 3D object from volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-automatic set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 37</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 38</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 41</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 43</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 47</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth 48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creators of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roruro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.qel *.mvd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJ files (*.obj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLY files (*.ply)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VRML files (*.wrl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the upper jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the lower jaw is shown: show its model, teeth or attachments to merge them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no visible object to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The models of model set %1 were replaced. The views show model set %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a study with models first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface threshold (%1 to %2):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Kambrio in order to regulate this order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Kambrio. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; the local file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit jaw steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the rows in which each jaw advances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit tooth steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the rows in which the selected tooth advances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the aligner steps as a PDF diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating  upper step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating  lower step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating stripping for 
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalisysTabWidget</name>
    <message>
        <source>Create report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lu lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lu upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper incisors measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper incisors expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper incisors deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower incisors measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower incisors expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower incisors deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial expected index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper six sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower six expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower six excess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower six sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper six expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper six excess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire expected index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper twelve sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower twelve expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower twelve excess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower twelve sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper twelve expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper twelve excess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla build-up / stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible build-up / stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla teeth width total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible teeth width total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper incisors sum (SI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla anterior measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected anterior width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla anterior deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla posterior measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected posterior width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla posterior deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible anterior measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible anterior deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible posterior measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible posterior deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper expected (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper expected (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower expected (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower expected (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle 16-23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle 26-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference 36/46 BC to 16/26 MP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Along grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centreline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sum S1-S3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sum S4-S6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 norm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tolerance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AnalysisFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ok </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show implant outline only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move and rotate implants in 3D view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show import DICOM information dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow unencrypted FTP when the server offers no TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: without TLS the FTP password, patient names and studies travel unencrypted and can be read on the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage laboratory FTP folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laboratory service host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback SMTP host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback SMTP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System certificates only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laboratory certificate authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No certificate can be read from this file; it will not be trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) trusted in addition to the system&apos;s.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bone </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArchesTabWidget</name>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate begin and end of the arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Bolton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arches already begin and end at the outermost contact points of the teeth (or no tooth has both contact points): nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Virtual articulator animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping - pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::BracketsTabWidget</name>
    <message>
        <source>Brackets set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select brackets set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy positions from...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to edge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to previous:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On refine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept and wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on wire, check collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on wire, reset positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send model to server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select brackets set to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace bracket on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket position: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> deg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryTabWidget</name>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show point names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move along help line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft tissues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first calibration point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second calibration point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model set has no pictures. The cephalometry X-ray is in model set %1: choose that model set to trace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model set has no pictures. Pictures are in model set %1: choose that model set, or add the X-ray to this one in the Pictures panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model set has no pictures. Add the X-ray picture in the Pictures panel first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CephalometryWizard</name>
    <message>
        <source>Choose first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Choose models to superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ClientAccountDialog</name>
    <message>
        <source>Client account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ContourTabWidget</name>
    <message>
        <source>Teeth Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide gingiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets on wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only selected tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second pivot point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement restriction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load negative attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment from catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide negative attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide other attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the segmentation: the model is analysed and you choose the mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw: pick at least four points around each lower tooth, then press Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper jaw: check the contours; create or pick again the missing ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw: check the contours; create or pick again the missing ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper jaw: set the cone of each tooth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw: set the cone of each tooth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teeth are cut. Press Next to prepare the set-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper jaw: select a tooth and pick at least four points around it; then the next tooth. Press Next when done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a tooth above, then right-click at least four points on the gum around it. A point can be dragged with the left mouse button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour points that follow a dragged point on each side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner steps from the initial to the final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create along positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner steps through every position between the initial and the final one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest movement between two required steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest rotation between two required steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous required step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next required step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected tooth step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new position from the teeth as they stand now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup from 3D arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation [deg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. movement [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. rotation [deg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves in global scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth position from set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth position from model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture over the set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farther</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt with the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only upper jaw : %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only lower jaw : %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both : %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Aligner position - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Aligner position - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tooth moves between the initial and the final position: there are no aligner steps to create. Choose the final position of the set-up first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::CustomPictureWidget</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DICOMWidget</name>
    <message>
        <source>Add implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add panoramic point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create panoramic view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove nerve point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add nerve point before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add nerve point after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 x 2 views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 + 3 views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No volume loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DiagnosticWizard</name>
    <message>
        <source>Diagnosis made by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No treat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DoctorInterviewWizard</name>
    <message>
        <source>Clinical study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In norm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DrillGuideTabWidget</name>
    <message>
        <source>Drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert height to stopper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FilterTabWidget</name>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add mask points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove mask points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating 3D object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Find best occlusion tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GLWidget</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GridTabWidget</name>
    <message>
        <source>Grid planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardialListDialog</name>
    <message>
        <source>Guardians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuardianFormDialog</name>
    <message>
        <source>Identity card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::GuideTabWidget</name>
    <message>
        <source>Open DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove hidden objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the CBCT series and set the image window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 CBCT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the volume window so that the bone shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Bone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the models of the jaws and orient them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show one jaw and remove the objects you do not need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a line around the model and cut its base away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the models in the four views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the occlusion of the models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the models over the CBCT volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split the objects into their parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 Split</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HarmonyBoxWidget</name>
    <message>
        <source>Harmony box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::HowAddNewModelDialog</name>
    <message>
        <source>How to add a new model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add only 3D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantPropertiesToolbar</name>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two cylinders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guiding sleeve with two cylinders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeve inner diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeve length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeve rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeve height above implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export guide parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload folder %1 is missing or cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantViewWidget</name>
    <message>
        <source>Follow the selected implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset along the implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No implants were imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during exporting library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImplantsTabWidget</name>
    <message>
        <source>Lock implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the implants of the model against movement with a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock / unlock movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as leading implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to leading implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as leading abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align abutment to leading abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan bodies found will be added to the scan-bodies library and their files removed from the data folder. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrower implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wider implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengthen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export inserts and sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewTabWidget</name>
    <message>
        <source>Questionnaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered questionnaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New doctor interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnoses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New interview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LockStudyDialog</name>
    <message>
        <source>Locked by password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock study information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MeasurementsTabWidget</name>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove visible measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project selected measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project all measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project no measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove visible planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove guide line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove visible guide lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes, sections and measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MenageModelWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::MotionTabWidget</name>
    <message>
        <source>Motion set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select motion set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion set %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use appliance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from edge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angulation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket distance to edge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Motions set to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Motion on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion position: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> deg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::NotesTabWidget</name>
    <message>
        <source>Add note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select notes directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to print notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose notes directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::Objects3DTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group from visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intraoral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find best occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL files (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move objects in the views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset asign tooth dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects movements lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current position as initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply transformation on all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel split object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::OrientationTabWidget</name>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frankfort plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick in this order:
1. Orbitale
2. Right Porion
3. Left Porion
4. A point on the midline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick in this order:
1. Right Orbitale
2. Porion
3. Left Orbitale
4. A point on the midline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick orientation points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural head position from current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>Antero-posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - Good interdigitation, Class I, II or III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - Less than half unit from full interdigitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - Half a unit (cusp to cusp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - No lateral open bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - Lateral open bite on at least two teeth greater than 2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - Crossbite tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - Single tooth in crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - More than one tooth in crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - More than one tooth in scissor bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>Centreline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - Coincident and up to one quarter lower incisor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - One quarter to one half lower incisor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - Greater than one half lower incisor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No overbite and no open bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - Up to one third coverage of the lower incisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - One third to two thirds coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - Two thirds up to full tooth coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - Greater than or equal to full tooth coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexOverjetWidget</name>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - No crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - One or more teeth edge to edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - One single tooth in crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - Two teeth in crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - More than two teeth in crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>Contact point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicImageWidget</name>
    <message>
        <source>Add implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1 slices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 x 1 slices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 x 2 slices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 x 3 slices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant positioning in the maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant positioning in the mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-sections of the volume along the panoramic curve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PanoramicWidget</name>
    <message>
        <source>Panoramic image of the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardians…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient: %1 %2, %3 lat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureTabWidget</name>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want delete picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File save error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RoruroTabWidget</name>
    <message>
        <source>Arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper width 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper width 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower width 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower width 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower height direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper height direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower arch top point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper arch top point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch top point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper arch length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower arch length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the current values as the reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phantom tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianCardWizard</name>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Fill in the medical card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly filled section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical card PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anthropometric protocol PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the medical card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medical card PDF could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the anthropometric protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anthropometric protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protocol could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::STLImportDialog</name>
    <message>
        <source>STL Import options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center 3D geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scan bodies were imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ScrollTextWidget</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ShortcutsDialog</name>
    <message>
        <source>Define shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SinglePictureDelegate</name>
    <message>
        <source> [no date]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgeryTabWidget</name>
    <message>
        <source>Pick surgery points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut upper plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut lower plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TipDialog</name>
    <message>
        <source>Show tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aria ROTH 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cariere SLX ROTH 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NeoLucent ROTH 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VersionHistoryDialog</name>
    <message>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New comparison view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed macro measurements mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed transparency support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes in user notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes in take picture feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 2.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 2.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 2.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling mandible or maxilla also disable all connected subobjects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 1.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 1.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivo version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming of occluzogramm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source> deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaw motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condyles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate around right condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate around left condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right condyle rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left condyle rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left eminence angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right eminence angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick condyle points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal X-ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaferTabWidget</name>
    <message>
        <source>Maxilla height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wafer outline has been taken. No wafer mesh is built from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the points of the wafer&apos;s outline on the model (Pick point mode).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WaxUpTabWidget</name>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::FTP::FtpHandler</name>
    <message>
        <source>Invalid name &quot;%1&quot;: a name must be one path part, without &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laboratory&apos;s FTP server is not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open local file %1 for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write local file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write file %1 in temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model is being examined. Contact Kambrio&apos;s office for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Kambrio&apos;s office for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Kambrio&apos;s office for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order already placed. Contact Kambrio&apos;s office for more information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These folders on the laboratory&apos;s server have names that cannot be used and were skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of %1 is incomplete: %2; the local file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of %1 is incomplete or damaged: %2; the local file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::AlignersPdfGenerator</name>
    <message>
        <source>No geometry sent to thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram generation in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lower - merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> upper - merged DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no set-up step to merge: create the set-up first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its open edges form no loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an open edge of %1 edges is no simple outline seen across it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a patch over its open edge would cross the jaw (%1 faces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patches leave %1 open and %2 overused edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no mesh was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging %1 failed: the open edge of the scan %2 could not be closed for the merge (%3). Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets</name>
    <message>
        <source>The bracket could not be placed on the outer face of tooth %1 and was not glued.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Images::ViewPictureWidgetWithDescription</name>
    <message>
        <source>View picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Implants::ImplantInserter</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant placing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::APIUtils</name>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s host name was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server is unavailable: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the laboratory&apos;s server is not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Utils::EmailIUtils</name>
    <message>
        <source>Failed to send message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mail server answered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender or recipient address cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around long-axis:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalInformationDialog</name>
    <message>
        <source>Add picture to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimizing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You have picked %n point(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching contours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating drill guide...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting holes in object...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Attachment modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup has been modified. Applying changes will remove existing aligners data. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of attachments has beed reached for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>ORIGINAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

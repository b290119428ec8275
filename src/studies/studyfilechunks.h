#pragma once

#include <cstdint>

namespace Mivo {
namespace Studies {

// The study and model file: a uint32 header (bits 0-23 the file kind, bits 24-31 the
// format generation), then chunks of uint32 id, uint32 payload length and the payload,
// all little-endian, to the end of the file. A kind that owns a range of ids counts its
// layout versions in the low digits; the writer always writes the highest id of a range.
namespace StudyFileChunks {

// --- Header. ---
constexpr uint32_t kFileKindMask = 0x00FFFFFFu;
constexpr uint32_t kGenerationShift = 24;
constexpr uint32_t kFormatGeneration = 6;
constexpr uint32_t kModelFileKind = 0x606551u;       // written by this system (".qel")
constexpr uint32_t kStudyFileKind = 0x53564Du;       // "MVS", read only
constexpr uint32_t kSecondModelFileKind = 0x056551u; // read only

constexpr uint32_t MakeHeader(uint32_t kind)
{
    return (kind & kFileKindMask) | (kFormatGeneration << kGenerationShift);
}

constexpr uint32_t kFrameSize = 8; // id + length

// --- Shared field sizes. ---
constexpr uint32_t kPointSize = 12;
constexpr uint32_t kMatrixSize = 128;
constexpr uint32_t kColourSize = 4;
constexpr uint32_t kObjectPointSize = 20;
constexpr uint32_t kDateSize = 12;

// --- Compressed payload parts. ---
constexpr uint32_t kMeshFaceSize = 14;
constexpr uint32_t kMeshVertexSize = 12;
constexpr uint32_t kTextureCoordinateSize = 24;

// --- Catalogue. ---
constexpr uint32_t DICOMBITMAP = 0x100;
constexpr uint32_t VOXELSIZE = 0x200;
constexpr uint32_t FILTERRANGE = 0x201; // read only, older form of FILTERRANGE2
constexpr uint32_t COMPARISON = 0x202;
constexpr uint32_t FIRSTNAME = 0x203;
constexpr uint32_t LASTNAME = 0x204;
constexpr uint32_t BIRTHDATE = 0x205;
constexpr uint32_t SCANDATA = 0x209;
constexpr uint32_t FILTERRANGE2 = 0x210;
constexpr uint32_t GEOMETRYOBJECT_OLD = 0x300; // read only
constexpr uint32_t GEOMETRYGROUP_OLD = 0x301;  // read only
constexpr uint32_t GEOMETRY_FIRST = 0x302;
constexpr uint32_t GEOMETRY = 0x303;
constexpr uint32_t GEOMETRYOBJECT_FIRST = 0x310;
constexpr uint32_t GEOMETRYOBJECT = 0x311;
constexpr uint32_t GEOMETRYOBJECT_LAST = 0x312; // read only, a reader's form
constexpr uint32_t GEOMETRYGROUP_FIRST = 0x320;
constexpr uint32_t GEOMETRYGROUP = 0x324;
constexpr uint32_t GEOMETRYOBJECT_SURGERY = 0x331; // read only
constexpr uint32_t GEOMETRYOBJECT_SURGERY_SCALE = 0x340;
constexpr uint32_t GEOMETRYOBJECT_NAMEDMATRICES = 0x350;
constexpr uint32_t GEOMETRYOBJECT_TEXTURES = 0x360;
constexpr uint32_t POINT_TO_POINT_MEASUREMENT_OLD = 0x400; // read only
constexpr uint32_t ANGLE_MEASUREMENT_OLD = 0x401;          // read only
constexpr uint32_t POINT_TO_PLANE_MEASUREMENT_OLD = 0x402; // read only
constexpr uint32_t POINT_TO_POINT_MEASUREMENT = 0x410;
constexpr uint32_t ANGLE_MEASUREMENT = 0x420;
constexpr uint32_t POINT_TO_PLANE_MEASUREMENT = 0x430;
constexpr uint32_t TOOTH_MEASUREMENT = 0x440;
constexpr uint32_t POINT_TO_PTP_TOOTH_MEASUREMENT = 0x450;
constexpr uint32_t OVERJET_MEASUREMENT = 0x460;
constexpr uint32_t OVERBITE_MEASUREMENT = 0x470;
constexpr uint32_t PLANE_TO_PLANE_MEASUREMENT = 0x480;
constexpr uint32_t SEGMENT_MEASUREMENT = 0x490;
constexpr uint32_t SEGMENT_AREA_MEASUREMENT = 0x4a0;
constexpr uint32_t REFERENC_POINT_MEASUREMENT = 0x4b0;
constexpr uint32_t GEOMETRY_PICTURES = 0x4c0;
constexpr uint32_t GEOMETRY_NAMEDMATRICES = 0x4d0;
constexpr uint32_t CUSTOM_PLANE_OLD = 0x500; // read only
constexpr uint32_t CUSTOM_PLANE_FIRST = 0x510;
constexpr uint32_t CUSTOM_PLANE = 0x511;
constexpr uint32_t INTERNALIMAGE_FIRST = 0x600;
constexpr uint32_t INTERNALIMAGE = 0x604;
constexpr uint32_t ATTACHEDFILES = 0x610;
constexpr uint32_t REGIONNOTES_FIRST = 0x620;
constexpr uint32_t REGIONNOTES = 0x623;
constexpr uint32_t CONSULTATIONNOTES = 0x629;
constexpr uint32_t MAXILLAARCH = 0x630;
constexpr uint32_t MANDIBLEARCH = 0x640;
constexpr uint32_t SYMETRY_AXIS_POINTS = 0x700;
constexpr uint32_t SYMETRY_UPPERJAW_POINTS = 0x710;
constexpr uint32_t SYMETRY_LOWERJAW_POINTS = 0x720;
constexpr uint32_t PARINDEX = 0x800;
constexpr uint32_t TOOTH_CONTOUR = 0x900;
constexpr uint32_t LAB_BRACKET_OLD_FIRST = 0x958; // read only, older forms of LAB_BRACKET
constexpr uint32_t LAB_BRACKET_OLD_LAST = 0x95a;
constexpr uint32_t MODEL_STATE = 0x960;
constexpr uint32_t GRID = 0xa00;
constexpr uint32_t NOTES_TEXT = 0xa10;
constexpr uint32_t GUIDELINE = 0xa20;
constexpr uint32_t CHECKSUM = 0xb00;
constexpr uint32_t MACROPROGRAM = 0xc00;
constexpr uint32_t FIORELLIARCH_UPPER = 0xd00;
constexpr uint32_t FIORELLIARCH_LOWER = 0xd10;
constexpr uint32_t FIORELLIARCH_POINTS = 0xd20;
constexpr uint32_t FIORELLIARCH_TOOTH_PARAMETERS = 0xd30;
constexpr uint32_t LAB_MODEL_NAME = 0xe00;
constexpr uint32_t IPA = 0xe10;
constexpr uint32_t GEOMETRYOBJECT_SPECIALPOINT = 0xe20;
constexpr uint32_t GEOMETRYOBJECT_BEFORETREATMENT_FIRST = 0xe30;
constexpr uint32_t GEOMETRYOBJECT_BEFORETREATMENT = 0xe31;
constexpr uint32_t IMPLANT_OLD_FIRST = 0xf01; // read only, older forms of IMPLANT
constexpr uint32_t IMPLANT_OLD_LAST = 0xf08;
constexpr uint32_t IMPLANT = 0xf09;
constexpr uint32_t ZEBRIS_DATA = 0x1000;
constexpr uint32_t CUSTOM_VIEW_LAYOUT_FIRST = 0x1010; // without model indices
constexpr uint32_t CUSTOM_VIEW_LAYOUT = 0x1011;
constexpr uint32_t LAB_BRACKET_FIRST = 0x1020;
constexpr uint32_t LAB_BRACKET = 0x1021;
constexpr uint32_t CEPHALOMETRY_FIRST = 0x1100;
constexpr uint32_t CEPHALOMETRY = 0x1101;
constexpr uint32_t CEFALOMETRYPOINT_FIRST = 0x1200;
constexpr uint32_t CEFALOMETRYPOINT = 0x1202;
constexpr uint32_t CEPHALOMETRY_LINE_FIRST = 0x1300;
constexpr uint32_t CEPHALOMETRY_LINE = 0x1301;
constexpr uint32_t CEPHALOMETRY_FUNCTION_FIRST = 0x1400;
constexpr uint32_t CEPHALOMETRY_FUNCTION = 0x1401;
constexpr uint32_t CEPHALOMETRY_IMAGE = 0x1500;
constexpr uint32_t CEPHALOMETRY_SOFT_TISUE_FIRST = 0x1550;
constexpr uint32_t CEPHALOMETRY_SOFT_TISUE = 0x1551;
constexpr uint32_t CEPHALOMETRY_HELP_LINE = 0x1560;
constexpr uint32_t SEGMENTATION_STEP = 0x1600;
constexpr uint32_t AUX_GEOMETRYOBJECT = 0x1650;
constexpr uint32_t AUX_TOOTH_CONTOUR_1 = 0x1700;
constexpr uint32_t AUX_TOOTH_CONTOUR_2 = 0x1750;
constexpr uint32_t LAB_BRACKET_VALUES = 0x1800;
constexpr uint32_t BRACKETSONWIRE = 0x1810;
constexpr uint32_t CONESIZE = 0x1850;
constexpr uint32_t FC_PIVOTPOINTS = 0x1860;
constexpr uint32_t FC_NEXTGEOMETRY_FIRST = 0x1870;
constexpr uint32_t FC_NEXTGEOMETRY = 0x1872;
constexpr uint32_t PERSONAL_INFORMATION_FIRST = 0x1880;
constexpr uint32_t PERSONAL_INFORMATION = 0x1882;
constexpr uint32_t FC_ZEROMODEL = 0x1890;
constexpr uint32_t GEOMETRY_ATTACHMENT_FILES = 0x1900;
constexpr uint32_t GEOMETRY_INSERT_PARAMETERS = 0x1a00;
constexpr uint32_t STUDY_LOCKS = 0x1b00;
constexpr uint32_t RUSSIAN_CARD_0 = 0x1b10; // read only
constexpr uint32_t RUSSIAN_CARD_1 = 0x1b11; // read only
constexpr uint32_t RUSSIAN_CARD_3 = 0x1b13; // RUSIAN_DATA: a scene's medical card, last in its block
constexpr uint32_t POINT_TO_LINE_TOOTH_MEASUREMENT = 0x1b20;
constexpr uint32_t INTERVIEW_FIRST = 0x1b30;
constexpr uint32_t INTERVIEW = 0x1b32;
constexpr uint32_t BEFORE_SETUP_LENGTHS_FIRST = 0x1b40;
constexpr uint32_t BEFORE_SETUP_LENGTHS = 0x1b41;
constexpr uint32_t DOCTOR_INTERVIEW_FIRST = 0x1b50;
constexpr uint32_t DOCTOR_INTERVIEW = 0x1b53;
constexpr uint32_t STUDY_TEXT_RECORD = 0x1b70;
constexpr uint32_t LAYER_CONTAINER_PARAMETERS_OLD = 0x1c00; // read only
constexpr uint32_t LAYER_CONTAINER_FILES = 0x1c10;
constexpr uint32_t DOCTOR_INTERVIEW_2_FIRST = 0x1c50;
constexpr uint32_t DOCTOR_INTERVIEW_2 = 0x1c51;
constexpr uint32_t LAYER_CONTAINER_PARAMETERS = 0x1d00;
constexpr uint32_t LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD = 0x1d10; // read only
constexpr uint32_t DIAGNOSTICS_FIRST = 0x1d50;
constexpr uint32_t DIAGNOSTICS = 0x1d51;
constexpr uint32_t MOTION = 0x1d60;
constexpr uint32_t ARCH_CURVE_A = 0x2000;
constexpr uint32_t ARCH_CURVE_B = 0x2100;
constexpr uint32_t GEOMETRYOBJECT_ATTACHMENTVECTORS = 0x2200;
constexpr uint32_t GEOMETRYOBJECT_ALIGNERSMATRICES = 0x2300;
constexpr uint32_t GEOMETRYOBJECT_PHANTOMS = 0x2400;
constexpr uint32_t GEOMETRYOBJECT_ALIGNERS_DISTANCES = 0x2450;
constexpr uint32_t GEOMETRYOBJECT_SETUP_DISTANCES = 0x2500;
constexpr uint32_t ATTACHMENT_TYPES = 0x2501;
constexpr uint32_t ATTACHMENT_BRACKETS_OLD = 0x2502; // read only
constexpr uint32_t ATTACHMENT_BRACKETS_FIRST = 0x2510;
constexpr uint32_t ATTACHMENT_BRACKETS = 0x2511;
constexpr uint32_t DSD_ADDITIONAL_ATTACHMENTS_OLD = 0x2503; // read only
constexpr uint32_t DSD_ADDITIONAL_ATTACHMENTS_FIRST = 0x2505;
constexpr uint32_t DSD_ADDITIONAL_ATTACHMENTS = 0x2506;
constexpr uint32_t CEPHALOMETRY_DIAGNOSIS_FIELD = 0x2504;
constexpr uint32_t ALIGNERS_PARAMETERS = 0x2600;
constexpr uint32_t SAVE_HISTORY = 0x2700;
// The patient's guardians, right after PERSONAL_INFORMATION and only when there are any:
// uint32 count, then per guardian int32 identifier, seven W-strings (first name, last
// name, identification number, document type, document number, phone, e-mail) and int32
// edit state. Reading it replaces the guardian list; older readers skip the id.
constexpr uint32_t GUARDIANS = 0x2800;

// What the writer stores in the fields the format leaves unnamed (the reader restores the
// same members):
//   GEOMETRYOBJECT last byte, GEOMETRYGROUP parameter flag: the record's visible flag.
//   GEOMETRYOBJECT_SURGERY_SCALE: movement flag = manipulable, matrix = supportMatrix,
//     then locked.
//   GEOMETRYOBJECT_ATTACHMENTVECTORS: furtherPoints[0], scaleMatrix, furtherPoints[1..3],
//     furtherPoints[4].x (the seat value).
//   GEOMETRYOBJECT_SPECIALPOINT (curve objects): byte 1, curveThickness, curvePoints.
//   GEOMETRYOBJECT_BEFORETREATMENT: beforeTreatment, afterTreatment.
//   GEOMETRYGROUP group flags: beforeTreatment, afterTreatment; then groupId (the parent),
//     locked, manipulable.
//   GEOMETRY: first condyle point = rightCondylePoint, second = leftCondylePoint;
//     articulator values 1, 2 = left and right eminence angle; after the X-ray index:
//     secondPictureIndex, pictureValues1[0..3], pictureScale1 (values 1-6), pictureIndex
//     (value 8), pictureCount (value 7).
//   GEOMETRY_PICTURES: pictureIndices[0..3], then the four placed-picture matrices.
//   STUDY_LOCKS: Geometry::lockTexts[0..5].
//   GEOMETRY_NAMEDMATRICES: the manager's initialId and activeId.
//   BRACKETSONWIRE: secondWireFlag, wirePlacementFlag.
//   FC_PIVOTPOINTS: pivotIndex as a byte, centerPoints[0], centerPoints[1].
//   GRID, IPA, GEOMETRY_INSERT_PARAMETERS: the study's SceneFileState of the scene;
//     CHECKSUM: the scene's modificationCounter, then its modelSignature.
//   ATTACHMENT_BRACKETS: after each record, the appliance's lingual and free-movement flags.
//   DSD_ADDITIONAL_ATTACHMENTS: displayFlags[3], [4], the seven values from
//     secondPictureIndex to pictureCount, the pictures by InternalImage::number,
//     displayFlags[5], tiltFlag.
//   GEOMETRYOBJECT_ALIGNERSMATRICES: each tooth's stepMatrices.

// --- Fixed payload lengths of the scene and object chunks. ---
constexpr uint32_t kGeometryObjectFixedLength = 170; // + name W-string + compressed mesh
constexpr uint32_t kSurgeryScaleLength = 134;
constexpr uint32_t kAttachmentVectorsLength = 184;
constexpr uint32_t kBeforeTreatmentLength = 6;
constexpr uint32_t kGeometryGroupFixedLength = 30; // + name W-string
constexpr uint32_t kGeometryLength = 216;
constexpr uint32_t kGeometryLength156 = 156; // older form: ends after the second condyle point
constexpr uint32_t kGeometryLength180 = 180; // older form: ends after the articulator mode
constexpr uint32_t kGeometryPicturesLength = 528;
constexpr uint32_t kInsertParametersLength = 8;
constexpr uint32_t kModelStateLength = 4;
constexpr uint32_t kGridLength = 27;
constexpr uint32_t kChecksumLength = 20;
constexpr uint32_t kIpaLength = 4;
constexpr uint32_t kSegmentationStepLength = 5;
constexpr uint32_t kConeSizeLength = 4;
constexpr uint32_t kBracketsOnWireLength = 2;
constexpr uint32_t kPivotPointRecordSize = 25;
constexpr uint32_t kPhantomRecordSize = 5;
constexpr uint32_t kComparisonLength = 4;

// True for every identifier the reader knows (every id of every range, the read-only
// ones included); any other id is skipped by its length.
inline bool IsKnownChunk(uint32_t id)
{
    switch (id) {
    case DICOMBITMAP:
    case VOXELSIZE:
    case FILTERRANGE:
    case COMPARISON:
    case FIRSTNAME:
    case LASTNAME:
    case BIRTHDATE:
    case SCANDATA:
    case FILTERRANGE2:
    case GEOMETRYOBJECT_OLD:
    case GEOMETRYGROUP_OLD:
    case GEOMETRYOBJECT_SURGERY:
    case GEOMETRYOBJECT_SURGERY_SCALE:
    case GEOMETRYOBJECT_NAMEDMATRICES:
    case GEOMETRYOBJECT_TEXTURES:
    case POINT_TO_POINT_MEASUREMENT_OLD:
    case ANGLE_MEASUREMENT_OLD:
    case POINT_TO_PLANE_MEASUREMENT_OLD:
    case POINT_TO_POINT_MEASUREMENT:
    case ANGLE_MEASUREMENT:
    case POINT_TO_PLANE_MEASUREMENT:
    case TOOTH_MEASUREMENT:
    case POINT_TO_PTP_TOOTH_MEASUREMENT:
    case OVERJET_MEASUREMENT:
    case OVERBITE_MEASUREMENT:
    case PLANE_TO_PLANE_MEASUREMENT:
    case SEGMENT_MEASUREMENT:
    case SEGMENT_AREA_MEASUREMENT:
    case REFERENC_POINT_MEASUREMENT:
    case GEOMETRY_PICTURES:
    case GEOMETRY_NAMEDMATRICES:
    case CUSTOM_PLANE_OLD:
    case ATTACHEDFILES:
    case CONSULTATIONNOTES:
    case MAXILLAARCH:
    case MANDIBLEARCH:
    case SYMETRY_AXIS_POINTS:
    case SYMETRY_UPPERJAW_POINTS:
    case SYMETRY_LOWERJAW_POINTS:
    case PARINDEX:
    case TOOTH_CONTOUR:
    case MODEL_STATE:
    case GRID:
    case NOTES_TEXT:
    case GUIDELINE:
    case CHECKSUM:
    case MACROPROGRAM:
    case FIORELLIARCH_UPPER:
    case FIORELLIARCH_LOWER:
    case FIORELLIARCH_POINTS:
    case FIORELLIARCH_TOOTH_PARAMETERS:
    case LAB_MODEL_NAME:
    case IPA:
    case GEOMETRYOBJECT_SPECIALPOINT:
    case ZEBRIS_DATA:
    case CEPHALOMETRY_IMAGE:
    case CEPHALOMETRY_HELP_LINE:
    case SEGMENTATION_STEP:
    case AUX_GEOMETRYOBJECT:
    case AUX_TOOTH_CONTOUR_1:
    case AUX_TOOTH_CONTOUR_2:
    case LAB_BRACKET_VALUES:
    case BRACKETSONWIRE:
    case CONESIZE:
    case FC_PIVOTPOINTS:
    case FC_ZEROMODEL:
    case GEOMETRY_ATTACHMENT_FILES:
    case GEOMETRY_INSERT_PARAMETERS:
    case STUDY_LOCKS:
    case RUSSIAN_CARD_0:
    case RUSSIAN_CARD_1:
    case RUSSIAN_CARD_3:
    case POINT_TO_LINE_TOOTH_MEASUREMENT:
    case INTERVIEW_FIRST:
    case INTERVIEW:
    case STUDY_TEXT_RECORD:
    case LAYER_CONTAINER_PARAMETERS_OLD:
    case LAYER_CONTAINER_FILES:
    case LAYER_CONTAINER_PARAMETERS:
    case LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD:
    case MOTION:
    case ARCH_CURVE_A:
    case ARCH_CURVE_B:
    case GEOMETRYOBJECT_ATTACHMENTVECTORS:
    case GEOMETRYOBJECT_ALIGNERSMATRICES:
    case GEOMETRYOBJECT_PHANTOMS:
    case GEOMETRYOBJECT_ALIGNERS_DISTANCES:
    case GEOMETRYOBJECT_SETUP_DISTANCES:
    case ATTACHMENT_TYPES:
    case ATTACHMENT_BRACKETS_OLD:
    case DSD_ADDITIONAL_ATTACHMENTS_OLD:
    case CEPHALOMETRY_DIAGNOSIS_FIELD:
    case ALIGNERS_PARAMETERS:
    case SAVE_HISTORY:
    case GUARDIANS:
        return true;
    default:
        break;
    }
    struct Range
    {
        uint32_t first;
        uint32_t last;
    };
    static constexpr Range ranges[] = {
        {GEOMETRY_FIRST, GEOMETRY},
        {GEOMETRYOBJECT_FIRST, GEOMETRYOBJECT_LAST},
        {GEOMETRYGROUP_FIRST, GEOMETRYGROUP},
        {CUSTOM_PLANE_FIRST, CUSTOM_PLANE},
        {INTERNALIMAGE_FIRST, INTERNALIMAGE},
        {REGIONNOTES_FIRST, REGIONNOTES},
        {LAB_BRACKET_OLD_FIRST, LAB_BRACKET_OLD_LAST},
        {GEOMETRYOBJECT_BEFORETREATMENT_FIRST, GEOMETRYOBJECT_BEFORETREATMENT},
        {IMPLANT_OLD_FIRST, IMPLANT},
        {CUSTOM_VIEW_LAYOUT_FIRST, CUSTOM_VIEW_LAYOUT},
        {LAB_BRACKET_FIRST, LAB_BRACKET},
        {CEPHALOMETRY_FIRST, CEPHALOMETRY},
        {CEFALOMETRYPOINT_FIRST, CEFALOMETRYPOINT},
        {CEPHALOMETRY_LINE_FIRST, CEPHALOMETRY_LINE},
        {CEPHALOMETRY_FUNCTION_FIRST, CEPHALOMETRY_FUNCTION},
        {CEPHALOMETRY_SOFT_TISUE_FIRST, CEPHALOMETRY_SOFT_TISUE},
        {FC_NEXTGEOMETRY_FIRST, FC_NEXTGEOMETRY},
        {PERSONAL_INFORMATION_FIRST, PERSONAL_INFORMATION},
        {BEFORE_SETUP_LENGTHS_FIRST, BEFORE_SETUP_LENGTHS},
        {DOCTOR_INTERVIEW_FIRST, DOCTOR_INTERVIEW},
        {DOCTOR_INTERVIEW_2_FIRST, DOCTOR_INTERVIEW_2},
        {DIAGNOSTICS_FIRST, DIAGNOSTICS},
        {ATTACHMENT_BRACKETS_FIRST, ATTACHMENT_BRACKETS},
        {DSD_ADDITIONAL_ATTACHMENTS_FIRST, DSD_ADDITIONAL_ATTACHMENTS},
    };
    for (const Range& range : ranges) {
        if (id >= range.first && id <= range.last)
            return true;
    }
    return false;
}

} // namespace StudyFileChunks
} // namespace Studies
} // namespace Mivo

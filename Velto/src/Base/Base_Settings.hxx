#ifndef _Base_Settings_HeaderFile
#define _Base_Settings_HeaderFile

#include <Base_Macro.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {
class Base_SettingsImpl;
}

//! The process-wide settings, filled from the environment at first use.
//! Not locked: values are set before conversions start.
class VELTO_EXPORT Base_Settings
{
public:
    enum Id
    {
        Common_ConcurrentMode                = 0,    //!< "VELTO_CONCURRENCY"
        Common_UseExceptions                 = 1,    //!< "VELTO_USE_EXCEPTIONS"
        Reader_DelayedConversion             = 110,  //!< "VELTO_DELAYED_CONVERSION"
        Reader_DelayedExternalFileParsing    = 200,  //!< "VELTO_DELAYED_EXTERNAL_FILE_PARSING"
        JT_WriterApplicationName             = 5010, //!< text, only set through SetValue
        Reader_ApplyShapeHealing             = 5015, //!< "VELTO_APPLY_SHAPE_HEALING"
        Native_TextBRepFormat                = 5025, //!< "VELTO_TEXT_BREP_FORMAT"
        Native_TextPolyFormat                = 5026, //!< "VELTO_TEXT_POLY_FORMAT"
        Writer_WritePMI                      = 5030, //!< "VELTO_WRITE_PMI"
        Writer_WriteTextures                 = 5035, //!< "VELTO_WRITE_TEXTURES"
        Common_OCCUnitCoef                   = 5050, //!< "VELTO_OCC_UNIT_COEF"
        Common_Reserved5051                  = 5051, //!< no variable, false
        Writer_DeterministicWrite            = 5060, //!< "VELTO_DETERMINISTIC_WRITE"
        Common_ProceduralGeometry            = 5061, //!< "VELTO_PROCEDURAL_GEOMETRY"
        Common_AssertOnGeneratorFail         = 5070, //!< "VELTO_ASSERT_ON_GENERATOR_FAIL"
        Common_FaultyShapeSaverDir           = 5075, //!< "VELTO_FAULTY_SHAPE_SAVER_DIR"
        Common_PartSaverDir                  = 5076, //!< "VELTO_PART_SAVER_DIR"
        GUI_DelayedDisplay                   = 5077, //!< "VELTO_GUI_DELAYED_DISPLAY"
        GUI_DelayedConversion                = 5078, //!< "VELTO_GUI_DELAYED_CONVERSION"
        IGES_FixEdges                        = 5079, //!< "VELTO_IGES_FIX_EDGES"
        IGES_ReaderGroupMode                 = 5080, //!< "VELTO_IGES_READER_GROUP_MODE"
        IGES_ReaderVersion                   = 5081, //!< "VELTO_IGES_READER_VERSION"
        IGES_WriterVersion                   = 5082, //!< "VELTO_IGES_WRITER_VERSION"
        IGES_WritePCurveOnElementary         = 5083, //!< "VELTO_IGES_WRITE_PCURVEONELEMENTARY"
        IGES_WriteBRepMode                   = 5084, //!< "VELTO_IGES_WRITE_BREPMODE"
        IGES_WriteLayersMode                 = 5085, //!< "VELTO_IGES_WRITE_LAYERSMODE"
        IGES_WriteSheetMode                  = 5086, //!< "VELTO_IGES_WRITE_SHEETMODE"
        ACIS_PreferStoredApproximations      = 5087, //!< no variable, true
        JT_WriteGeneratorName                = 5101, //!< "VELTO_JT_WRITE_GENERATOR_NAME"
        Para_WriteEdgeMode                   = 5201, //!< "VELTO_PARASOLID_WRITE_EDGE_MODE"
        Para_WriteToleranceProvider          = 5210, //!< "VELTO_PARASOLID_WRITE_TOLERANCE_PROVIDER"
        Para_WriteEdgeNumSamplePoints        = 5215, //!< "VELTO_PARASOLID_WRITE_EDGE_NUM_SAMPLE_POINTS"
        Para_WriteCurveG1AngularTolerance    = 5220, //!< "VELTO_PARASOLID_WRITE_CURVE_G1_ANGULAR_TOLERANCE"
        Para_WriteSurfaceG1AngularTolerance  = 5221, //!< "VELTO_PARASOLID_WRITE_SURFACE_G1_ANGULAR_TOLERANCE"
        Para_WritePCurveG1AngularTolerance   = 5222, //!< "VELTO_PARASOLID_WRITE_PCURVE_G1_ANGULAR_TOLERANCE"
        Para_WriteG1KnotDelta                = 5230, //!< "VELTO_PARASOLID_WRITE_G1_KNOT_DELTA"
        JT_ReadComputeBoundingBox            = 6010, //!< "VELTO_JT_READ_COMPUTE_BOUNDING_BOX"
        JT_ReadDelayedParsing                = 6015, //!< "VELTO_JT_READ_DELAYED_PARSING"
        JT_ReadDiscardDataSegments           = 6020, //!< "VELTO_JT_READ_DISCARD_DATA_SEGMENTS"
        JT_TokenFactor                       = 6050, //!< "VELTO_JT_TOKEN_FACTOR"
        Mesh_MesherVersion                   = 7005, //!< "VELTO_MESHER_VERSION"
        Mesh_UseNativeNetgen                 = 7010, //!< "VELTO_MESH_USE_NATIVE_NETGEN"
        GUI_SaveViewpoint                    = 7500, //!< "VELTO_SAVE_VIEWPOINT"
        ShapeHealing_EdgeConcurrency         = 8000, //!< "VELTO_SHAPEHEALING_EDGECONCURRENCY"
        ShapeHealing_FaceConcurrency         = 8005, //!< "VELTO_SHAPEHEALING_FACECONCURRENCY"
        ShapeHealing_ExtAlgo                 = 8010, //!< "VELTO_EXTALGO"
        ShapeHealing_Preprocess              = 8015, //!< "VELTO_SHAPEHEALING_PREPROCESS"
        ShapeHealing_FaceBudget              = 8020, //!< "VELTO_SHAPEHEALING_FACEBUDGET", seconds
        ShapeHealing_BodyBudget              = 8025, //!< "VELTO_SHAPEHEALING_BODYBUDGET", seconds
        STEP_ReaderVersion                   = 9010, //!< "VELTO_STEP_READER_VERSION"
        STEP_WriterVersion                   = 9020, //!< "VELTO_STEP_WRITER_VERSION"
        STEP_WriteRecPracs                   = 9025, //!< "VELTO_STEP_WRITE_REC_PRACS"
        STEP_WritePCurves                    = 9030, //!< "VELTO_STEP_WRITE_PCURVES"
        Rhino_DumpMode                       = 9500, //!< "VELTO_RHINO_DUMP_MODE"
        UserDefined                          = 10000 //!< first identifier free for client programs
    };

    //! The process-wide settings (the environment is read at the first call).
    static const std::shared_ptr<Base_Settings>& Default();

    ~Base_Settings();

    int    IntValue (Id theId, int theDefault) const;
    double DoubleValue (Id theId, double theDefault) const;
    bool   BoolValue (Id theId, bool theDefault) const;

    //! The stored text (valid until set again), or theDefault (may be null).
    const unsigned short* StringValue (Id theId, const unsigned short* theDefault) const;

    void SetValue (Id theId, int theValue);
    void SetValue (Id theId, double theValue);
    void SetValue (Id theId, bool theValue);
    //! A null text is stored as the empty text.
    void SetValue (Id theId, const unsigned short* theValue);

    //! One sentence for each variable of the environment whose value the
    //! settings could not take as it is, naming it and the value used
    //! instead: a program tells them to its user.
    const std::vector<std::string>& EnvironmentWarnings() const;

private:
    Base_Settings();
    Base_Settings (const Base_Settings&) = delete;
    Base_Settings& operator= (const Base_Settings&) = delete;

private:
    std::shared_ptr<internal::Base_SettingsImpl> myImpl;
};

} // namespace velto

#endif

#ifndef _IGES_WriterParameters_HeaderFile
#define _IGES_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {
namespace internal {

//! The IGES writer's options: the common ones (concurrency, deterministic
//! writing, length unit, representation choice) and five IGES integers,
//! each read once from its setting when the object is made.
class VELTO_EXPORT IGES_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    //! Values of the write mode.
    enum WriteModeType
    {
        BS   = 0, //!< solids written face by face as bounded surfaces
        MSBO = 1  //!< solids written as manifold solid B-rep objects
    };

    IGES_WriterParametersImpl();
    ~IGES_WriterParametersImpl() override;

    //! Shown in the parameter dump only ("VELTO_IGES_WRITER_VERSION", 2).
    int myVersion;

    //! Where face boundaries get parameter-space curves
    //! ("VELTO_IGES_WRITE_PCURVEONELEMENTARY", 2): 0 everywhere but on
    //! elementary surfaces' loops, 1 everywhere, 2 nowhere.
    int myCurveMode;

    //! MSBO or BS ("VELTO_IGES_WRITE_BREPMODE", 1).
    int myWriteMode;

    //! 1: layers are written as property entities as well as level numbers
    //! ("VELTO_IGES_WRITE_LAYERSMODE", 0).
    int myLayersMode;

    //! Shown in the parameter dump only ("VELTO_IGES_WRITE_SHEETMODE", 1).
    int myShellMode;
};

} // namespace internal

//! Options of the IGES writer; copies share their options.
class VELTO_EXPORT IGES_WriterParameters : public Base_WriterParameters
{
public:
    //! The one IGES version the writer knows.
    enum VersionType
    {
        V2 = 2
    };

    //! Default options.
    IGES_WriterParameters();

    int  Version() const;
    int& Version();

    //! 1 (the default): solids as manifold solid B-rep objects; 0: solids
    //! face by face as bounded surfaces. Other values are written as 1.
    int  WriteMode() const;
    int& WriteMode();
};

} // namespace velto

#endif

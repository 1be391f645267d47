#ifndef _JT_WriterParameters_HeaderFile
#define _JT_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {

namespace internal {

class ModelData_SceneGraphSplitter;

//! The JT writer's options behind JT_WriterParameters.
class VELTO_EXPORT JT_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    JT_WriterParametersImpl();
    ~JT_WriterParametersImpl() override;

    int                                           myLayerConversionMode;
    Base_LengthUnit                               myPolyRepresentationUnit;
    bool                                          myOverrideInstanceNames;
    int                                           myFileVersion; //!< major * 100 + minor
    ModelAlgo_BRepMesherParameters                myMesherParameters;
    boost::shared_ptr<ModelData_SceneGraphSplitter> mySplitter;
};

} // namespace internal

//! Options of the JT writer. Copies share one set of options.
class VELTO_EXPORT JT_WriterParameters : public Base_WriterParameters
{
public:
    //! How the output is split into files.
    enum FileSplitModeType
    {
        SingleFile = 0, //!< one file
        PerPart    = 1, //!< the main file, and each part in a file of its own in a folder named after it
        Shattered  = 2  //!< each part and assembly in a file of its own, beside the main file
    };

    //! How the model's layers are written.
    enum LayerConversionModeType
    {
        NoLayerConversion = 0,
        LayerFilters      = 1, //!< layer filters: layers by number
        ReferenceSets     = 2  //!< reference sets: layers by element names
    };

    JT_WriterParameters();

    //! Any value but 0 and 1 writes reference sets.
    int  LayerConversionMode() const;
    int& LayerConversionMode();

    //! The length unit of written coordinates and placements (millimetres).
    Base_LengthUnit  PolyRepresentationUnit() const;
    Base_LengthUnit& PolyRepresentationUnit();

    //! Parts and assemblies without a name take their instance's; the
    //! instances are named after what they place.
    bool  OverrideInstanceNames() const;
    bool& OverrideInstanceNames();

    //! Kept with the options; the written levels of detail take the
    //! deflections each polygonal representation was made with.
    const ModelAlgo_BRepMesherParameters& MesherParameters() const;
    ModelAlgo_BRepMesherParameters&       MesherParameters();

    bool  SaveBRepRepresentation() const;
    bool& SaveBRepRepresentation();
    bool  SavePolyRepresentation() const;
    bool& SavePolyRepresentation();

    //! 0 one file, 1 per part, any other value shattered.
    FileSplitModeType FileSplitMode() const;
    void              SetFileSplitMode (int theMode);

    const internal::JT_WriterParametersImpl& JTImpl() const;
    internal::JT_WriterParametersImpl&       JTImpl();
};

} // namespace velto

#endif

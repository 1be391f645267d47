/*
 * Keeps the JT writer's options in one implementation object and reaches it through JTImpl(),
 * whose static_cast relies on the constructor having put a JT_WriterParametersImpl there. The
 * non-const getters return references into that object, so assigning to their result changes the
 * option itself. The split mode is not stored as a number: the kind of splitter object held stands
 * for it, and an empty pointer means a single file.
 */
#include <JT_WriterParameters.hxx>

#include <ModelData_SceneGraphSplitter.hxx>

namespace velto {

namespace internal {

// mySplitter starts empty, which FileSplitMode reads as SingleFile.
JT_WriterParametersImpl::JT_WriterParametersImpl()
    : myLayerConversionMode (JT_WriterParameters::NoLayerConversion),
      myPolyRepresentationUnit (Base_LU_Millimeter),
      myOverrideInstanceNames (false),
      myFileVersion (905),
      myMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true)
{
    // The mesher parameters are first built as Fine and then set to Coarse, so Coarse is the
    // granularity that new options start with.
    myMesherParameters.SetGranularity (ModelAlgo_BRepMesherParameters::Coarse);
}

JT_WriterParametersImpl::~JT_WriterParametersImpl() = default;

//! Every part in a file of its own.
class PerPartSplitter : public ModelData_SceneGraphSplitter
{
public:
    bool ToPartition (const ModelData_Part&) const override { return true; }
    bool ToPartition (const ModelData_Assembly&) const override { return false; }
};

//! Every part and every assembly in a file of its own.
class ShatteredSplitter : public ModelData_SceneGraphSplitter
{
public:
    bool ToPartition (const ModelData_Part&) const override { return true; }
    bool ToPartition (const ModelData_Assembly&) const override { return true; }
};

} // namespace internal

JT_WriterParameters::JT_WriterParameters()
    : Base_WriterParameters (new internal::JT_WriterParametersImpl())
{}

const internal::JT_WriterParametersImpl& JT_WriterParameters::JTImpl() const
{
    return static_cast<const internal::JT_WriterParametersImpl&> (*Impl());
}

internal::JT_WriterParametersImpl& JT_WriterParameters::JTImpl()
{
    return static_cast<internal::JT_WriterParametersImpl&> (*Impl());
}

int JT_WriterParameters::LayerConversionMode() const
{
    return JTImpl().myLayerConversionMode;
}

int& JT_WriterParameters::LayerConversionMode()
{
    return JTImpl().myLayerConversionMode;
}

Base_LengthUnit JT_WriterParameters::PolyRepresentationUnit() const
{
    return JTImpl().myPolyRepresentationUnit;
}

Base_LengthUnit& JT_WriterParameters::PolyRepresentationUnit()
{
    return JTImpl().myPolyRepresentationUnit;
}

bool JT_WriterParameters::OverrideInstanceNames() const
{
    return JTImpl().myOverrideInstanceNames;
}

bool& JT_WriterParameters::OverrideInstanceNames()
{
    return JTImpl().myOverrideInstanceNames;
}

const ModelAlgo_BRepMesherParameters& JT_WriterParameters::MesherParameters() const
{
    return JTImpl().myMesherParameters;
}

ModelAlgo_BRepMesherParameters& JT_WriterParameters::MesherParameters()
{
    return JTImpl().myMesherParameters;
}

bool JT_WriterParameters::SaveBRepRepresentation() const
{
    return WriteBRepRepresentation();
}

// Returns the very flag of WriteBRepRepresentation, so the two names can never hold different
// values.
bool& JT_WriterParameters::SaveBRepRepresentation()
{
    return WriteBRepRepresentation();
}

bool JT_WriterParameters::SavePolyRepresentation() const
{
    return WritePolyRepresentation();
}

bool& JT_WriterParameters::SavePolyRepresentation()
{
    return WritePolyRepresentation();
}

JT_WriterParameters::FileSplitModeType JT_WriterParameters::FileSplitMode() const
{
    const boost::shared_ptr<internal::ModelData_SceneGraphSplitter>& aSplitter = JTImpl().mySplitter;
    if (!aSplitter) {
        return SingleFile;
    }
    // The two splitter classes are siblings, so the cast succeeds for PerPartSplitter only; a
    // splitter of another type counts as Shattered.
    return dynamic_cast<const internal::PerPartSplitter*> (aSplitter.get()) ? PerPart : Shattered;
}

void JT_WriterParameters::SetFileSplitMode (int theMode)
{
    boost::shared_ptr<internal::ModelData_SceneGraphSplitter>& aSplitter = JTImpl().mySplitter;
    if (theMode == SingleFile) {
        aSplitter.reset();
    } else if (theMode == PerPart) {
        aSplitter.reset (new internal::PerPartSplitter());
    } else {
        // Other numbers are not kept: after SetFileSplitMode (7) the getter returns Shattered,
        // which is 2.
        aSplitter.reset (new internal::ShatteredSplitter());
    }
}

} // namespace velto

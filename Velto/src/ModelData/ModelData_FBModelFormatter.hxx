#ifndef _ModelData_FBModelFormatter_HeaderFile
#define _ModelData_FBModelFormatter_HeaderFile

#include <ModelData_ModelFormatter.hxx>

#include <memory>

namespace velto {
namespace internal {

class ModelData_FBModelFormatterState;

//! Writes the bundle form: a main FlatBuffers file with the model's light
//! data and one record per heavy object, and bundle files named by their
//! GUID beside it that carry each heavy object (a B-rep as meshed bodies, a
//! polygonal representation, a property table, a PMI table) as a partition
//! of its own, so that a reader loads only what it shows.
//!
//! Full bundles are written while the model is still being written, in
//! background tasks when concurrency is on; CloseFile() waits for them and
//! returns false when any bundle, or the main file, could not be written.
//! Texture files are copied beside the main file, and can never take the
//! main file's name.
class VELTO_EXPORT ModelData_FBModelFormatter : public ModelData_ModelFormatter
{
public:
    ModelData_FBModelFormatter();
    ~ModelData_FBModelFormatter() override;

    //! A bundle is closed once its partitions pass this size...
    static constexpr size_t FullBundleSize = 512000;
    //! ...and takes no partition that would make it reach this one.
    static constexpr size_t MaxBundleSize = 614400;

public:
    FormatterSettings Settings() const override;
    void WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader) override;

    void BeginSceneGraph (const IndexList& theRoots, unsigned long theCount) override;
    void WritePart (const ModelData_Part& thePart, const int& theIndex,
                    const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theRepresentations) override;
    void WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theChildren) override;
    void WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const int& theReference) override;
    void EndSceneGraph() override;

    void BeginColors (unsigned long theCount) override;
    void Write (const ModelData_ColorObject& theColor, const int& theIndex) override;
    void EndColors() override {}
    void BeginMaterials (unsigned long theCount) override;
    void Write (const ModelData_MaterialObject& theMaterial, const int& theIndex) override;
    void EndMaterials() override {}
    void BeginAppearances (unsigned long theCount) override;
    void Write (const ModelData_Appearance& theAppearance, const int& theIndex, const int& theGenericColor,
                const int& theMaterial, const IndexList& theTextures) override;
    void EndAppearances() override {}

    void BeginBReps (unsigned long theCount) override;
    void BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                    const boost::uuids::uuid& theGuid) override;
    void WriteShapeData (const RefVector&, const char*, unsigned long) override {}
    void BeginSubshapes (unsigned long) override {}
    void Write (const ModelData_ShapeStorage::RefType&, ModelData_ShapeType, const Base_UTF16String&,
                const ModelData_FileModel::ShapeAttributes&) override {}
    void EndSubshapes() override {}
    void BeginBRepPresentation (unsigned long theCount) override;
    void BeginBodyPresentation (const ModelData_Body&, unsigned long) override {}
    void WriteShapePresentation (const X3DRendering_X3DGeometryNode& theNode, const int& theAppearance,
                                 const X3DRendering_X3DGeometryNode* theBoundary) override;
    void EndBodyPresentation (const ModelData_Body& theBody) override;
    void EndBRepPresentation() override {}
    void EndBRep() override;
    void EndBReps() override;

    void BeginPolys (unsigned long theCount) override;
    void BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                    const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                    const boost::uuids::uuid& theGuid) override;
    void BeginPolyProviders (unsigned long) override {}
    void WriteBRepTriangulationProvider (const int&, const ModelAlgo_BRepMesherParameters&) override {}
    void EndPolyProviders() override {}
    void BeginPolyShapeList (unsigned long theCount) override;
    void Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                const X3DRendering_X3DGeometryNode& theGeometry) override;
    void EndPolyShapeList() override {}
    void EndPoly() override;
    void EndPolys() override;

    void BeginProperties (unsigned long theCount) override;
    void BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex, unsigned long theSize,
                             const boost::uuids::uuid& theGuid) override;
    void BeginPropertyProviders (unsigned long) override {}
    void WriteBoundingBoxProvider (const int&) override {}
    void WriteValidationPropertyProvider (const int&, int) override {}
    void EndPropertyProviders() override {}
    void BeginPropertyItems (unsigned long theCount) override;
    void WriteProperty (const Base_UTF16String& theName, int theValue) override;
    void WriteProperty (const Base_UTF16String& theName, long theValue) override;
    void WriteProperty (const Base_UTF16String& theName, float theValue) override;
    void WriteProperty (const Base_UTF16String& theName, double theValue) override;
    void WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue) override;
    void EndPropertyItems() override {}
    void EndPropertyTable() override;
    void EndProperties() override;

    void BeginPMITableItems (unsigned long theCount) override;
    void BeginPMITable (const ModelData_PMITable& theTable, const int& theIndex, const boost::uuids::uuid& theGuid) override;
    void BeginPMIDataItems (unsigned long) override {}
    void BeginPMIData (const ModelData_PMIData& theData, const int& theIndex, const int& theProperties) override;
    void BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement& theElement, const int& theIndex,
                                   const int& thePlane) override;
    void BeginPMIGraphicalElementComponents (unsigned long theCount) override;
    void WritePMIComponent (const ModelData_PMIOutlinedComponent& theComponent) override;
    void WritePMIComponent (const ModelData_PMITextComponent& theComponent) override;
    void WritePMIComponent (const ModelData_PMITriangulatedComponent& theComponent) override;
    void EndPMIGraphicalElementComponents() override {}
    void EndPMIGraphicalElement() override {}
    void EndPMIData() override;
    void EndPMIDataItems() override {}
    void BeginPMISavedViewItems (unsigned long theCount) override;
    void Write (const ModelData_PMISavedView& theView, const IndexList& theElements) override;
    void EndPMISavedViewItems() override {}
    void BeginPMIPlanes (unsigned long theCount) override;
    void Write (const ModelData_PMIPlane& thePlane, const int& theIndex, const IndexList&) override;
    void EndPMIPlanes() override {}
    void EndPMITable() override;
    void EndPMITableItems() override;

    // Elements list their layers; the form has no layer records.
    void BeginLayers (unsigned long) override {}
    void Write (const ModelData_Layer&, const int&, const IndexList&) override {}
    void EndLayers() override {}

    void BeginTextures (unsigned long theCount) override;
    void Write (const ModelData_FileTexture& theTexture, const int& theIndex) override;
    void Write (const ModelData_PixMapTexture& theTexture, const int& theIndex) override;
    void EndTextures() override {}

protected:
    bool DoOpenFile (const Base_UTF16String& thePath) override;
    bool DoCloseFile() override;

private:
    std::unique_ptr<ModelData_FBModelFormatterState> myState;
};

} // namespace internal
} // namespace velto

#endif

/*
 * Takes a model apart into a sequence of callbacks and gathers the supported ones into a JSON
 * document in memory, which goes to disk on closing. Sections open with a Begin call carrying a
 * count and finish with the matching End call, and the items between them name one another by
 * integer index rather than by object. Callbacks with an empty inline body drop their data, so a
 * caller can walk through a whole model without asking what this form supports. The document and
 * the open file are the state that lasts from one call to the next.
 */
#ifndef _ModelData_JSONModelFormatter_HeaderFile
#define _ModelData_JSONModelFormatter_HeaderFile

#include <ModelData_ModelFormatter.hxx>

#include <cstdio>
#include <memory>

namespace velto {
namespace internal {

// A forward declaration is enough for the unique_ptr member below, and it keeps the document's
// definition out of every file that includes this header.
class ModelData_JSONDocument;

//! Writes the JSON mesh form: the scene graph, colours, materials,
//! appearances, the body types of B-rep representations and the meshes of
//! polygonal representations as typed buffers under "BufferGeometry"
//! metadata, so that web viewers load them directly. Write-only; B-rep
//! geometry, subshapes, properties, PMI, layers and textures are left out.
//!
//! The document is built in memory and written when the file is closed.
//! Numbers that are not finite are written as null (JSON has no NaN) and
//! reported; a write error makes CloseFile() return false.
class VELTO_EXPORT ModelData_JSONModelFormatter : public ModelData_ModelFormatter
{
public:
    // The constructor and destructor are declared without a body because both may have to destroy
    // the unique_ptr member, which needs the complete document type. Defaulting them inline here
    // would break any includer that sees just the forward declaration.
    ModelData_JSONModelFormatter();
    ~ModelData_JSONModelFormatter() override;

public:
    FormatterSettings Settings() const override;
    void WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader) override;

    void BeginSceneGraph (const IndexList& theRoots, unsigned long theCount) override;
    // Representations arrive as indices, as do an assembly's children and an instance's reference.
    // An element can therefore be written without visiting what it points to, and the same index
    // may be named by several elements.
    void WritePart (const ModelData_Part& thePart, const int& theIndex,
                    const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theRepresentations) override;
    void WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theChildren) override;
    void WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const int& theReference) override;
    void EndSceneGraph() override;

    void BeginColors (unsigned long theCount) override;
    // Write is one overload set, chosen by the type of the first argument. Colours, materials,
    // appearances and vertex sets have working overloads, while those for subshapes, saved views,
    // PMI planes, layers and both texture kinds are empty. Declaring any Write here also hides
    // base overloads of that name that are not repeated in this class.
    void Write (const ModelData_ColorObject& theColor, const int& theIndex) override;
    void EndColors() override;
    void BeginMaterials (unsigned long theCount) override;
    void Write (const ModelData_MaterialObject& theMaterial, const int& theIndex) override;
    void EndMaterials() override;
    void BeginAppearances (unsigned long theCount) override;
    // The texture indices are part of the signature that has to be matched, but both texture
    // overloads of Write further down are empty, so such an index has no written texture to lead
    // to.
    void Write (const ModelData_Appearance& theAppearance, const int& theIndex, const int& theGenericColor,
                const int& theMaterial, const IndexList& theTextures) override;
    void EndAppearances() override;

    void BeginBReps (unsigned long theCount) override;
    void BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                    const boost::uuids::uuid& theGuid) override;
    // The parameters are unnamed since nothing reads them. The override keyword matters on these
    // empty bodies: if a signature in the base class changes, compilation stops here, where
    // otherwise a new, unrelated function would quietly appear.
    void WriteShapeData (const RefVector&, const char*, unsigned long) override {}
    void BeginSubshapes (unsigned long) override {}
    void Write (const ModelData_ShapeStorage::RefType&, ModelData_ShapeType, const Base_UTF16String&,
                const ModelData_FileModel::ShapeAttributes&) override {}
    void EndSubshapes() override {}
    void BeginBRepPresentation (unsigned long theCount) override;
    // Body callbacks are real ones, whereas the per-shape geometry passed between them goes to the
    // empty WriteShapePresentation. A B-rep representation thus contributes its bodies but no
    // triangles; meshes come in through the polygonal section.
    void BeginBodyPresentation (const ModelData_Body& theBody, unsigned long theCount) override;
    void WriteShapePresentation (const X3DRendering_X3DGeometryNode&, const int&,
                                 const X3DRendering_X3DGeometryNode*) override {}
    void EndBodyPresentation (const ModelData_Body& theBody) override;
    void EndBRepPresentation() override;
    void EndBRep() override;
    void EndBReps() override;

    void BeginPolys (unsigned long theCount) override;
    // The parameters and the identifier come in by reference, so code that needs them after this
    // call has to keep its own copy.
    void BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                    const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                    const boost::uuids::uuid& theGuid) override;
    void BeginPolyProviders (unsigned long) override {}
    // A provider ties a mesh to the B-rep it can be computed from. Dropping it means that the file
    // holds no such link, just the meshes handed over as vertex sets.
    void WriteBRepTriangulationProvider (const int&, const ModelAlgo_BRepMesherParameters&) override {}
    void EndPolyProviders() override {}
    void BeginPolyShapeList (unsigned long theCount) override;
    // Called with the vertex set, the index of its appearance and the geometry node that goes with
    // it. The appearance is a number here too, so its meaning depends on the indices given to the
    // appearance overload of Write.
    void Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                const X3DRendering_X3DGeometryNode& theGeometry) override;
    void EndPolyShapeList() override;
    void EndPoly() override;
    void EndPolys() override;

    // Properties, PMI, layers and textures are not part of this form.
    void BeginProperties (unsigned long) override {}
    // The whole property section is empty, from the outer Begin call to the innermost value. If
    // one level is ever given a body, its enclosing Begin and End calls need one as well, or the
    // values would have no object to sit in.
    void BeginPropertyTable (const ModelData_PropertyTable&, const int&, unsigned long, const boost::uuids::uuid&) override {}
    void BeginPropertyProviders (unsigned long) override {}
    void WriteBoundingBoxProvider (const int&) override {}
    void WriteValidationPropertyProvider (const int&, int) override {}
    void EndPropertyProviders() override {}
    void BeginPropertyItems (unsigned long) override {}
    // One overload for each value type keeps a call from converting: a float argument picks the
    // float version, not the double one. Support for properties would have to cover each of these
    // separately.
    void WriteProperty (const Base_UTF16String&, int) override {}
    void WriteProperty (const Base_UTF16String&, long) override {}
    void WriteProperty (const Base_UTF16String&, float) override {}
    void WriteProperty (const Base_UTF16String&, double) override {}
    void WriteProperty (const Base_UTF16String&, ModelData_PropertyTable::TimeType) override {}
    void WriteProperty (const Base_UTF16String&, const Base_UTF16String&) override {}
    void WriteProperty (const Base_UTF16String&, const ModelData_Point&) override {}
    void WriteProperty (const Base_UTF16String&, const ModelData_Box&) override {}
    void EndPropertyItems() override {}
    void EndPropertyTable() override {}
    void EndProperties() override {}

    void BeginPMITableItems (unsigned long) override {}
    void BeginPMITable (const ModelData_PMITable&, const int&, const boost::uuids::uuid&) override {}
    void BeginPMIDataItems (unsigned long) override {}
    void BeginPMIData (const ModelData_PMIData&, const int&, const int&) override {}
    void BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement&, const int&, const int&) override {}
    void BeginPMIGraphicalElementComponents (unsigned long) override {}
    void WritePMIComponent (const ModelData_PMIOutlinedComponent&) override {}
    void WritePMIComponent (const ModelData_PMITextComponent&) override {}
    void WritePMIComponent (const ModelData_PMITriangulatedComponent&) override {}
    void EndPMIGraphicalElementComponents() override {}
    void EndPMIGraphicalElement() override {}
    void EndPMIData() override {}
    void EndPMIDataItems() override {}
    void BeginPMISavedViewItems (unsigned long) override {}
    void Write (const ModelData_PMISavedView&, const IndexList&) override {}
    void EndPMISavedViewItems() override {}
    void BeginPMIPlanes (unsigned long) override {}
    void Write (const ModelData_PMIPlane&, const int&, const IndexList&) override {}
    void EndPMIPlanes() override {}
    void EndPMITable() override {}
    void EndPMITableItems() override {}

    void BeginLayers (unsigned long) override {}
    // Neither the name and visibility of a layer nor its member indices are passed on, so the
    // hidden state of a layer leaves no trace through this call.
    void Write (const ModelData_Layer&, const int&, const IndexList&) override {}
    void EndLayers() override {}

    void BeginTextures (unsigned long) override {}
    void Write (const ModelData_FileTexture&, const int&) override {}
    void Write (const ModelData_PixMapTexture&, const int&) override {}
    void EndTextures() override {}

protected:
    // A true result tells that the file could be opened and nothing about the data, because the
    // document is not written before closing.
    bool DoOpenFile (const Base_UTF16String& thePath) override;
    // The one place where success of the whole export is known. Callers have to look at the result
    // of closing, since the earlier callbacks return void and cannot report a failed write.
    bool DoCloseFile() override;

private:
    // Sole owner of the document. Being a unique_ptr it also makes the formatter non-copyable, so
    // two formatters cannot end up with the same file pointer through a copy.
    std::unique_ptr<ModelData_JSONDocument> myDocument;
    // A plain pointer, which closes nothing when it goes away; the stream needs an explicit close.
    std::FILE*                              myFile;
};

} // namespace internal
} // namespace velto

#endif

// The writing driver of the native file model: header, then the ten tables
// as sections in their fixed order, every reference written as an index.
#include <ModelData_FileModel.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlaneImpl.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_PMIGraphicalElementComponent.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeStorage.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_TextureVisitor.hxx>
#include <ModelData_ValidationPropertyProvider.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_WriterParametersImpl.hxx>
#include <ModelG_WriterHelper.hxx>

#include <Base_ParallelFor.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <Base_Tools.hxx>

#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DWGTopo_BodyConverter.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <ctime>

namespace velto {
namespace internal {

namespace ModelData_FileModelWriteTools {

// Progress is reported, and cancellation polled, once per this many representations.
const int THE_PROGRESS_STEP = 100;

//! A typed handle on the object of an index.
template <typename T>
T ObjectAs (const ModelData_FileModel::RefMap& theMap, int theIndex)
{
    // The result starts as a default-constructed T and stays so when the index holds no object.
    // The function makes no check that the object really is a T, so the index has to come from the
    // table that matches the type asked for: a Colors index for ModelData_ColorObject, and so on.
    T aResult;
    const ModelData_BaseObject anObject = theMap.Object (theIndex);
    if (!anObject.IsNull()) {
        ModelData_ImplTool::ShareImpl (anObject, aResult);
    }
    return aResult;
}

//! Appends the index of every object that has one.
template <typename TheIterator>
void CollectIndices (const ModelData_FileModel::RefMap& theMap, TheIterator& theIt, ModelData_FileModel::IndexList& theList)
{
    // The order of the iterator is kept and repeats are not removed. A negative index marks an
    // object that was not registered for writing, and dropping it here keeps references to
    // unwritten objects out of the file. For objects indexed 4, -1, 9 the list gains 4 and 9. The
    // iterator is used up afterwards.
    while (theIt.HasNext()) {
        const int anIndex = theMap.Index (theIt.Next());
        if (anIndex >= 0) {
            theList.push_back (anIndex);
        }
    }
}

//! Forwards every property to the formatter's operation of its type.
class ModelData_PropertyWriter : public ModelData_PropertyTable::Visitor
{
public:
    // The formatter is held by reference, so it has to outlive the writer. WriteProperties makes a
    // writer on the stack for one table and drops it after the visit.
    explicit ModelData_PropertyWriter (ModelData_ModelFormatter& theFormatter) : myFormatter (theFormatter) {}

    // The bodies look alike, but the static type of theValue picks a different WriteProperty
    // overload in each. Folding them into one conversion, say int into long, would change the type
    // under which the property is written.
    void operator() (const Base_UTF16String& theName, int theValue) override { myFormatter.WriteProperty (theName, theValue); }
    void operator() (const Base_UTF16String& theName, long theValue) override { myFormatter.WriteProperty (theName, theValue); }
    void operator() (const Base_UTF16String& theName, float theValue) override { myFormatter.WriteProperty (theName, theValue); }
    void operator() (const Base_UTF16String& theName, double theValue) override { myFormatter.WriteProperty (theName, theValue); }
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override
    {
        myFormatter.WriteProperty (theName, theValue);
    }
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override
    {
        myFormatter.WriteProperty (theName, theValue);
    }
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override
    {
        myFormatter.WriteProperty (theName, theValue);
    }
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override
    {
        myFormatter.WriteProperty (theName, theValue);
    }

private:
    ModelData_ModelFormatter& myFormatter;
};

//! One formatter call per component that is not null.
class ModelData_PMIGEComponentsWriter : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    explicit ModelData_PMIGEComponentsWriter (ModelData_ModelFormatter& theFormatter) : myFormatter (theFormatter) {}

    void operator() (const ModelData_PMIOutlinedComponent& theComponent) override
    {
        // The visitor is handed components by reference, and one may still be a null handle; it is
        // passed over so that the formatter gets just components with content.
        if (!theComponent.IsNull()) {
            myFormatter.WritePMIComponent (theComponent);
        }
    }
    void operator() (const ModelData_PMITextComponent& theComponent) override
    {
        if (!theComponent.IsNull()) {
            myFormatter.WritePMIComponent (theComponent);
        }
    }
    void operator() (const ModelData_PMITriangulatedComponent& theComponent) override
    {
        if (!theComponent.IsNull()) {
            myFormatter.WritePMIComponent (theComponent);
        }
    }

private:
    ModelData_ModelFormatter& myFormatter;
};

//! Hands a texture to the formatter's operation of its kind.
class ModelData_FileModelTextureWriter : public ModelData_TextureVisitor
{
public:
    // The visitor interface passes the texture alone, so its index travels in the constructor. A
    // writer therefore serves one texture, and WriteTextures makes a new one for each index.
    ModelData_FileModelTextureWriter (ModelData_ModelFormatter& theFormatter, int theIndex)
    : myFormatter (theFormatter), myIndex (theIndex) {}

    void operator() (const ModelData_FileTexture& theTexture) override { myFormatter.Write (theTexture, myIndex); }
    void operator() (const ModelData_PixMapTexture& theTexture) override { myFormatter.Write (theTexture, myIndex); }

private:
    ModelData_ModelFormatter& myFormatter;
    int                       myIndex;
};

} // namespace ModelData_FileModelWriteTools

//! Writes one element of the scene graph; never descends (children are
//! written on their own, before their parents).
class ModelData_FileModel_SceneGraphElementWriter : public ModelData_Model::VoidElementVisitor
{
public:
    ModelData_FileModel_SceneGraphElementWriter (const ModelData_FileModel& theModel, ModelData_ModelFormatter& theFormatter)
    : myModel (theModel), myFormatter (theFormatter) {}

    // The three callbacks lead back to the WriteOne overload of the element's type, which gathers
    // the indices and calls the formatter.
    void operator() (const ModelData_Part& thePart) override { myModel.WriteOne (thePart, myFormatter); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        myModel.WriteOne (theAssembly, myFormatter);
        // Returning false keeps the traversal out of the children. They have entries of their own
        // in the scene graph table, so descending would write them a second time, once per parent
        // that holds them.
        return false;
    }
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        myModel.WriteOne (theInstance, myFormatter);
        // The referenced element is likewise not entered: WriteOne stores its index, and however
        // many instances share it, it is written once from its own table entry.
        return false;
    }

private:
    const ModelData_FileModel& myModel;
    ModelData_ModelFormatter&  myFormatter;
};

// Runs in two phases. Registration fills the map and the ten index tables; then the header and the
// sections are written from them. The section writers are const and read mySettings, myParameters,
// myMap and myTableIndices, so these have to be complete before the first section begins.
void ModelData_FileModel::Write (const ModelData_Model& theModel,
                                 ModelData_ModelFormatter& theFormatter,
                                 const ModelData_WriterParameters& theParameters,
                                 const Base_ProgressStatus& theStatus)
{
    // Both are copies owned by this object, taken before the registration and before any section
    // writer looks at them. A second call replaces the earlier ones.
    mySettings.reset (new ModelData_FormatterSettings (theFormatter.Settings()));
    myParameters.reset (new ModelData_WriterParameters (theParameters));

    // The registration below walks the parts one by one and converts each
    // delayed B-rep on its way; a model read with delayed conversion would
    // convert part after part, each on the few threads its own body keeps
    // busy. The parts convert all at once beforehand instead, as a reader
    // does when it converts every part at the end of its transfer.
    Base_ProgressScope aScope (theStatus, -1.f);
    if (myParameters->Impl()->myWriteBRepRepresentation
        && Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
        // A share of its own beside the shares of the writing below.
        aScope.SetRange (0.f, 140.f);
        // The conversion takes 40 of the 140 units. The five scopes around the sections below ask
        // for 80 + 5 + 5 + 5 + 5 = 100, which is the rest; a change to one share has to be
        // balanced in the range.
        Base_ProgressScope aConversionScope (theStatus, 40.f);
        ModelData_RepresentationTouchVisitor aTouch;
        ModelData_RepresentationVisitorApplier::Apply (
          theModel, ModelData_SceneGraphElementAnyFilter(), aTouch,
          std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_BRep), true, theStatus);
    }

    // The registration has to precede the header, which states the table sizes, and every section,
    // which looks its objects up by index. An object added later would be missing from the sizes
    // already written.
    Add (theModel);
    ModelG_WriterHelper::ReportUnwrittenTextures (myUntexturedAppearances, "Native",
                                                  "textures are written with VELTO_WRITE_TEXTURES=1 or the setting savetextures");

    // With the deterministic setting on, the two header fields that differ from run to run, the
    // creation time and the identifier, take fixed values: -1 and a value-initialized uuid.
    // Otherwise they come from the clock and a newly generated GUID.
    const bool isDeterministic = Base_Settings::Default()->BoolValue (Base_Settings::Writer_DeterministicWrite, false);
    Header aHeader;
    aHeader.FormatterVersion = mySettings->FormatterVersion;
    aHeader.CreationTime = isDeterministic ? -1 : static_cast<int64_t> (std::time (nullptr));
    aHeader.Generator = Generator();
    aHeader.Name = theModel.Name();
    aHeader.Guid = isDeterministic ? boost::uuids::uuid() : Base_Tools::GenerateGUID();
    // Sizes go in the order of myTableIndices, and an empty table still contributes its 0, so the
    // position of a number tells which table it belongs to.
    for (const IndexList& aTable : myTableIndices) {
        aHeader.TableSizes.push_back (static_cast<int32_t> (aTable.size()));
    }
    theFormatter.WriteHeader (LatestFormatVersion(), aHeader);

    // The order of these calls is the order of the sections in the output. References are indices
    // fixed at registration, so a section may name objects that come later, as the appearances do
    // with textures.
    WriteColors (theFormatter);
    WriteMaterials (theFormatter);
    WriteAppearances (theFormatter);
    {
        Base_ProgressScope aRepScope (aScope, 80.f);
        // One unit stands for one representation of either kind. With 250 B-reps and 30 polygonal
        // ones the range is 280; the B-rep loop reports two steps of 100, the polygonal loop none,
        // and the remaining 80 are left to the end of this scope.
        aRepScope.SetRange (0.f, static_cast<float> (myTableIndices[BReps].size() + myTableIndices[Polys].size()));
        WriteBReps (theFormatter, theStatus);
        WritePolys (theFormatter, theStatus);
    }
    {
        // The braces end one progress scope before the next section opens its own, so the shares
        // follow one another instead of nesting.
        Base_ProgressScope aPropScope (aScope, 5.f);
        WriteProperties (theFormatter);
    }
    {
        Base_ProgressScope aPMIScope (aScope, 5.f);
        WritePMITables (theFormatter);
    }
    {
        Base_ProgressScope aGraphScope (aScope, 5.f);
        WriteSceneGraph (theModel, theFormatter);
        WriteLayers (theFormatter);
    }
    {
        Base_ProgressScope aTextureScope (aScope, 5.f);
        WriteTextures (theFormatter);
    }
}

void ModelData_FileModel::WriteColors (ModelData_ModelFormatter& theFormatter) const
{
    // The number announced equals the number of Write calls that follow, as both come from the
    // same list. The index passed along is the object's index in the map shared by all tables, not
    // its position within this section.
    theFormatter.BeginColors (myTableIndices[Colors].size());
    for (int anIndex : myTableIndices[Colors]) {
        theFormatter.Write (ModelData_FileModelWriteTools::ObjectAs<ModelData_ColorObject> (*myMap, anIndex), anIndex);
    }
    theFormatter.EndColors();
}

void ModelData_FileModel::WriteMaterials (ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginMaterials (myTableIndices[Materials].size());
    for (int anIndex : myTableIndices[Materials]) {
        theFormatter.Write (ModelData_FileModelWriteTools::ObjectAs<ModelData_MaterialObject> (*myMap, anIndex), anIndex);
    }
    theFormatter.EndMaterials();
}

void ModelData_FileModel::WriteAppearances (ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginAppearances (myTableIndices[Appearances].size());
    for (int anIndex : myTableIndices[Appearances]) {
        // An appearance is written with references in place of its parts: one index for the
        // generic color, one for the material and a list for the textures.
        const ModelData_Appearance anAppearance = ModelData_FileModelWriteTools::ObjectAs<ModelData_Appearance> (*myMap, anIndex);
        IndexList aTextures;
        const ModelData_TextureSet aSet = anAppearance.TextureSet();
        // An appearance without a texture set is written with an empty list. Textures that were
        // not registered are dropped by CollectIndices, so a set whose textures are all
        // unregistered ends up the same way.
        if (!aSet.IsNull()) {
            ModelData_TextureSet::TextureIterator anIt (aSet);
            ModelData_FileModelWriteTools::CollectIndices (*myMap, anIt, aTextures);
        }
        theFormatter.Write (anAppearance, anIndex, IndexOf (anAppearance.GenericColor()), IndexOf (anAppearance.Material()),
                            aTextures);
    }
    theFormatter.EndAppearances();
}

struct ModelData_FileModel::StoredShapes
{
    // Kept until the representation is written: WriteShapeData asks it for the references of the
    // subshapes, which have to come from the same storage that produced the bytes.
    std::unique_ptr<ModelData_ShapeStorage> Storage;
    // One reference per body, in the order of the representation's body list.
    ModelData_ModelFormatter::RefVector     Bodies;
    // The finished shape data, built on a worker thread and handed to the formatter later on the
    // writing thread.
    std::string                             Bytes;
};

// Alternates between a parallel step, which stores one batch and frees the one before, and a
// serial step, which passes the batch to the formatter in table order. The formatter is called
// from the serial step alone, so it needs no locking for this loop.
void ModelData_FileModel::WriteBReps (ModelData_ModelFormatter& theFormatter, const Base_ProgressStatus& theStatus) const
{
    // The text form goes with the raw processing level whatever the settings say; the level from
    // the formatter's settings applies to the codec form.
    const bool isText = Base_Settings::Default()->BoolValue (Base_Settings::Native_TextBRepFormat, false);
    const ModelData_DataStorage::Mode aMode = isText ? ModelData_DataStorage::Text : ModelData_DataStorage::Codec;
    const ModelData_DataStorage::ProcessingLevel aLevel = isText ? ModelData_DataStorage::Raw : mySettings->ProcessingLevel;

    theFormatter.BeginBReps (myTableIndices[BReps].size());
    // The shape sets are stored (and compressed) a batch at a time on all
    // threads, each on its own, then written in the table's order: the
    // bytes do not depend on the threads.
    const std::vector<int> anIndices (myTableIndices[BReps].begin(), myTableIndices[BReps].end());
    // A batch bounds the memory: at most two batches of stored shapes exist at a time, the one
    // being stored and the one being freed.
    const size_t aBatchSize = static_cast<size_t> (ModelData_FileModelWriteTools::THE_PROGRESS_STEP);
    // The batch written last is freed on all threads as well, while the next
    // one is stored: freed one after the other, it held up the writing
    // thread about as long as its writing did.
    std::vector<StoredShapes> aStored, aWritten;
    // The bound check is needed because the parallel loop runs to the larger of the two batch
    // sizes. Assigning an empty StoredShapes releases the storage, the references and the bytes of
    // that slot.
    const auto aFree = [&aWritten] (size_t i) {
        if (i < aWritten.size()) {
            aWritten[i] = StoredShapes();
        }
    };
    int aCount = 0;
    bool isCanceled = false;
    // For 250 representations the passes cover 0 to 99, 100 to 199 and 200 to 249; std::min cuts
    // the last one short. A cancellation in the inner loop ends this loop too, through the flag.
    for (size_t aFirst = 0; aFirst < anIndices.size() && !isCanceled; aFirst += aBatchSize) {
        const size_t aLast = std::min (anIndices.size(), aFirst + aBatchSize);
        // The swap has to come before the clear: it moves the batch just written to aWritten,
        // where aFree finds it. What comes back in aStored are slots already emptied one pass
        // earlier, so clearing them costs little. In the first pass both vectors are empty.
        aWritten.swap (aStored);
        aStored.clear();
        // When the formatter takes no shape data the batch has no slots, the parallel loop has
        // nothing to do, and the serial loop below still writes the representations.
        aStored.resize (mySettings->WritesShapeData ? aLast - aFirst : 0);
        // Call i touches slot i of either vector and no other, which is what lets the calls run at
        // the same time. The vectors must not be resized while the loop runs.
        const auto aStore = [&] (size_t i) {
            aFree (i);
            if (i < aStored.size()) {
                StoreShapes (ModelData_FileModelWriteTools::ObjectAs<ModelData_BRepRepresentation> (*myMap, anIndices[aFirst + i]),
                             aMode, aLevel, aStored[i]);
            }
        };
        // The larger size makes sure that neither work is cut short. In the third pass of the 250
        // example there are 50 slots to store and 100 to free, so 100 calls run and the last 50 of
        // them just free.
        Base_ParallelFor (std::max (aStored.size(), aWritten.size()), aStore);
        for (size_t i = aFirst; i < aLast; ++i) {
            const int anIndex = anIndices[i];
            const ModelData_BRepRepresentation aRep = ModelData_FileModelWriteTools::ObjectAs<ModelData_BRepRepresentation> (*myMap, anIndex);
            theFormatter.BeginBRep (aRep, anIndex, myMap->Guid (anIndex));
            if (mySettings->WritesShapeData) {
                // The slot is relative to the batch: representation 130 in the batch starting at
                // 100 uses slot 30.
                WriteShapeData (aRep, aStored[i - aFirst], theFormatter);
            }
            if (mySettings->WritesPresentations) {
                WriteBRepPresentation (aRep, theFormatter);
            }
            theFormatter.EndBRep();
            // Asked to stop (Ctrl+C): at each representation, for one may
            // hold the model's whole shape.
            if (theStatus.WasCanceled()) {
                // The check comes after EndBRep, so the representation in hand is finished before
                // the loops stop, and the release of the last batch and EndBReps still run.
                isCanceled = true;
                break;
            }
            // The counter runs on across batches. The scope opened here has an empty body; its
            // passing advances the progress by 100 units at once.
            if (++aCount % ModelData_FileModelWriteTools::THE_PROGRESS_STEP == 0) {
                Base_ProgressScope aStep (theStatus, static_cast<float> (ModelData_FileModelWriteTools::THE_PROGRESS_STEP));
            }
        }
    }
    // The batch stored last never reached the swap at the head of the loop, so it is moved and
    // freed here. After a cancellation this releases the batch that was being written.
    aWritten.swap (aStored);
    Base_ParallelFor (aWritten.size(), aFree);
    theFormatter.EndBReps();
}

// Works on its arguments alone and reads no member of the model, so several calls can run at once
// as long as each has its own theStored.
void ModelData_FileModel::StoreShapes (const ModelData_BRepRepresentation& theRep,
                                       ModelData_DataStorage::Mode theMode,
                                       ModelData_DataStorage::ProcessingLevel theLevel,
                                       StoredShapes& theStored)
{
    theStored.Storage.reset (new ModelData_ShapeStorage (theMode, theLevel));
    ModelData_ShapeStorage& aStorage = *theStored.Storage;
    // The whole representation goes in before the references are asked for, since Ref can answer
    // just for shapes the storage knows.
    aStorage.Add (theRep);
    const ModelData_BodyList& aList = theRep.Get();
    for (size_t i = 0; i < aList.Size(); ++i) {
        theStored.Bodies.push_back (aStorage.Ref (aList.Element (i)));
    }
    // Comes last, when the storage holds all the shapes; the bytes and the references in Bodies
    // then describe the same content.
    aStorage.Store (theStored.Bytes);
}

// Expects theStored to have been filled by StoreShapes from this same representation. The shape
// bytes go first, then one record per subshape that ties a place in those bytes to its name and
// attributes.
void ModelData_FileModel::WriteShapeData (const ModelData_BRepRepresentation& theRep,
                                          const StoredShapes& theStored,
                                          ModelData_ModelFormatter& theFormatter) const
{
    const ModelData_ShapeStorage& aStorage = *theStored.Storage;
    theFormatter.WriteShapeData (theStored.Bodies, theStored.Bytes.data(), static_cast<unsigned long> (theStored.Bytes.size()));

    theFormatter.BeginSubshapes (theRep.NumberOfSubshapes());
    ModelData_BRepRepresentation::SubshapeIterator anIt (theRep);
    while (anIt.HasNext()) {
        const ModelData_Shape& aShape = anIt.Next();
        // Declared inside the loop so that the layer and PMI lists start empty for each subshape;
        // CollectIndices appends and would otherwise carry over the indices of the one before.
        ShapeAttributes anAttributes;
        anAttributes.Appearance = IndexOf (theRep.Appearance (aShape));
        anAttributes.Properties = IndexOf (theRep.PropertyTable (aShape));
        ModelData_BRepRepresentation::LayerIterator aLayers (aShape, theRep);
        ModelData_FileModelWriteTools::CollectIndices (*myMap, aLayers, anAttributes.Layers);
        ModelData_BRepRepresentation::PMIDataIterator aPMI (aShape, theRep);
        ModelData_FileModelWriteTools::CollectIndices (*myMap, aPMI, anAttributes.PMIData);
        // The subshape is identified by its reference into the stored bytes together with its
        // type, so the geometry itself is not repeated here.
        theFormatter.Write (aStorage.Ref (aShape), aShape.Type(), theRep.Name (aShape), anAttributes);
    }
    theFormatter.EndSubshapes();
}

// Writes, body by body, one face mesh with its appearance and, for sheets and solids, the
// polylines of that face's edges. Faces and edges are computed separately and paired by position.
void ModelData_FileModel::WriteBRepPresentation (const ModelData_BRepRepresentation& theRep,
                                                  ModelData_ModelFormatter& theFormatter) const
{
    // One vertex set per face, and a body's existing triangulation is kept.
    ModelAlgo_BRepMesherParameters aParameters (ModelAlgo_BRepMesherParameters::Fine, false);
    // Merged sets would break the pairing below, where face mesh k is matched with edge set k.
    aParameters.MergeFaceSets() = false;
    aParameters.Impl()->myUseExistingTriangulation = true;
    const ModelAlgo_BRepMesher aMesher (aParameters);

    const ModelData_BodyList& aBodies = theRep.Get();
    theFormatter.BeginBRepPresentation (aBodies.Size());
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const ModelData_Body& aBody = aBodies.Element (i);
        // Without meshes a body still gets its begin and end calls with a count of 0, so the
        // number of bodies announced above holds and the mesher is not run.
        if (!mySettings->WritesPresentationMeshes) {
            theFormatter.BeginBodyPresentation (aBody, 0);
            theFormatter.EndBodyPresentation (aBody);
            continue;
        }
        const ModelData_PolyShapeList aFaces = aMesher.Compute (aBody, theRep);

        // Sheets and solids get the distinct edges of each face as polylines.
        std::vector<ModelData_PolyLineSet> anEdges;
        // For other body types anEdges stays empty, and their meshes are written with a null edge
        // node.
        if (aBody.BodyType() == ModelData_BT_Sheet || aBody.BodyType() == ModelData_BT_Solid) {
            ModelData_Shape::Iterator aFaceIt (aBody, ModelData_ST_Face);
            while (aFaceIt.HasNext()) {
                // A default-constructed set would be a null handle; initialized() gives it an
                // implementation for the polylines to go into. The set is pushed even if the face
                // has no edges, because leaving it out would shift the sets of the faces after it.
                ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
                TopTools_IndexedMapOfShape aFaceEdges;
                // The map ignores orientation, so an edge used twice by one face is kept once. A
                // full cylindrical face runs along its seam twice and once along each circle: four
                // uses, three edges. An edge shared by two faces still appears in the sets of
                // both, as the map is new for each face.
                TopExp::MapShapes (static_cast<const TopoDS_Shape&> (aFaceIt.Next()), TopAbs_EDGE, aFaceEdges);
                // Indexed maps in this library count from 1, hence the start at 1 and the
                // inclusive bound.
                for (int e = 1; e <= aFaceEdges.Extent(); ++e) {
                    X3DWGTopo_BodyConverter::ConvertToPolyline (TopoDS::Edge (aFaceEdges (e)), aSet);
                }
                anEdges.push_back (aSet);
            }
        }

        theFormatter.BeginBodyPresentation (aBody, aFaces.Size());
        for (size_t k = 0; k < aFaces.Size(); ++k) {
            const ModelData_PolyVertexSet& aSet = aFaces.Element (k);
            const opencascade::handle<X3DRendering_X3DGeometryNode>& aFaceNode =
                static_cast<ModelData_PolyVertexSetImpl*> (aSet.Impl())->Geometry();
            // The bound check covers bodies for which no edge sets were made; the formatter then
            // receives nullptr instead of an edge node.
            const X3DRendering_X3DGeometryNode* anEdgeNode = k < anEdges.size()
                ? static_cast<ModelData_PolyVertexSetImpl*> (anEdges[k].Impl())->Geometry().get() : nullptr;
            theFormatter.WriteShapePresentation (*aFaceNode, IndexOf (aSet.Appearance()), anEdgeNode);
        }
        theFormatter.EndBodyPresentation (aBody);
    }
    theFormatter.EndBRepPresentation();
}

// Serial, unlike the B-reps. A representation is written as its mesher parameters and identifier,
// then its providers, then its shapes.
void ModelData_FileModel::WritePolys (ModelData_ModelFormatter& theFormatter, const Base_ProgressStatus& theStatus) const
{
    theFormatter.BeginPolys (myTableIndices[Polys].size());
    int aCount = 0;
    for (int anIndex : myTableIndices[Polys]) {
        const ModelData_PolyRepresentation aRep = ModelData_FileModelWriteTools::ObjectAs<ModelData_PolyRepresentation> (*myMap, anIndex);
        ModelData_PolyRepresentationImpl* anImpl = aRep.Impl();
        theFormatter.BeginPoly (aRep, anIndex, anImpl->MesherParameters(), myMap->Guid (anIndex));

        // After registration only triangulation providers remain.
        const ModelData_PolyRepresentationImpl::ProviderList& aProviders = anImpl->Providers();
        theFormatter.BeginPolyProviders (aProviders.size());
        for (const ModelData_PolyRepresentationImpl::ProviderPtr& aProvider : aProviders) {
            if (const auto aTriangulation = std::dynamic_pointer_cast<ModelData_BRepTriangulationProvider> (aProvider)) {
                // A provider is stored as a recipe: the index of the object it triangulates and
                // the mesher parameters. WriteBReps has run by then, so a B-rep named here stands
                // earlier in the output.
                theFormatter.WriteBRepTriangulationProvider (IndexOf (aTriangulation->Ref()), aTriangulation->Parameters());
            }
        }
        theFormatter.EndPolyProviders();
        // Asked to stop (Ctrl+C): at each representation, for one may hold
        // the model's whole mesh.
        if (theStatus.WasCanceled()) {
            break;
        }
        Write (anImpl->Get (false), theFormatter);

        if (++aCount % ModelData_FileModelWriteTools::THE_PROGRESS_STEP == 0) {
            Base_ProgressScope aStep (theStatus, static_cast<float> (ModelData_FileModelWriteTools::THE_PROGRESS_STEP));
        }
        theFormatter.EndPoly();
    }
    theFormatter.EndPolys();
}

void ModelData_FileModel::Write (const ModelData_PolyShapeList& theShapes, ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginPolyShapeList (theShapes.Size());
    for (size_t i = 0; i < theShapes.Size(); ++i) {
        const ModelData_PolyVertexSet& aSet = theShapes.Element (i);
        const opencascade::handle<X3DRendering_X3DGeometryNode>& aNode =
            static_cast<ModelData_PolyVertexSetImpl*> (aSet.Impl())->Geometry();
        // The formatter takes the geometry node by reference, so a set without one cannot be
        // passed on and is left out.
        if (!aNode.IsNull()) {
            theFormatter.Write (aSet, IndexOf (aSet.Appearance()), *aNode);
        }
    }
    theFormatter.EndPolyShapeList();
}

void ModelData_FileModel::WriteProperties (ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginProperties (myTableIndices[PropertyTables].size());
    for (int anIndex : myTableIndices[PropertyTables]) {
        const ModelData_PropertyTable aTable = ModelData_FileModelWriteTools::ObjectAs<ModelData_PropertyTable> (*myMap, anIndex);
        ModelData_PropertyTableImpl* anImpl = static_cast<ModelData_PropertyTableImpl*> (aTable.Impl());
        // The flush has to come before Size() and Accept(), so that what it adds to the table is
        // both counted and visited. It works on the table held by the map and not on a copy, so it
        // changes that table although this method is const.
        if (!mySettings->KeepsProviders) {
            anImpl->FlushProviders();
        }
        theFormatter.BeginPropertyTable (aTable, anIndex, static_cast<unsigned long> (anImpl->Size()), myMap->Guid (anIndex));

        theFormatter.BeginPropertyItems (static_cast<unsigned long> (anImpl->Size()));
        ModelData_FileModelWriteTools::ModelData_PropertyWriter aWriter (theFormatter);
        // The second argument is the opposite of KeepsProviders, in step with the flush above: a
        // formatter that keeps providers gets them as records of their own further down.
        anImpl->Accept (aWriter, !mySettings->KeepsProviders);
        theFormatter.EndPropertyItems();

        const ModelData_PropertyTableImpl::ProviderList& aProviders = anImpl->Providers();
        theFormatter.BeginPropertyProviders (static_cast<unsigned long> (aProviders.size()));
        for (const ModelData_PropertyTableImpl::ProviderPtr& aProvider : aProviders) {
            if (const auto aBox = std::dynamic_pointer_cast<ModelData_BoundingBoxProvider> (aProvider)) {
                // A provider is written as the index of the object it refers to, not as the values
                // it would compute; the validation provider adds its mask.
                theFormatter.WriteBoundingBoxProvider (IndexOf (aBox->Ref()));
            } else if (const auto aCheck = std::dynamic_pointer_cast<ModelData_ValidationPropertyProvider> (aProvider)) {
                theFormatter.WriteValidationPropertyProvider (IndexOf (aCheck->Ref()), aCheck->Mask());
            }
        }
        theFormatter.EndPropertyProviders();
        theFormatter.EndPropertyTable();
    }
    theFormatter.EndProperties();
}

// Within a table the data items go first, then the saved views, then the planes. Graphical
// elements are written out inside their data items; views and planes just list the indices of
// theirs.
void ModelData_FileModel::WritePMITables (ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginPMITableItems (myTableIndices[PMITables].size());
    for (int anIndex : myTableIndices[PMITables]) {
        const ModelData_PMITable aTable = ModelData_FileModelWriteTools::ObjectAs<ModelData_PMITable> (*myMap, anIndex);
        theFormatter.BeginPMITable (aTable, anIndex, myMap->Guid (anIndex));

        theFormatter.BeginPMIDataItems (aTable.NumberOfPMIData());
        ModelData_PMITable::PMIDataIterator aData (aTable);
        while (aData.HasNext()) {
            const ModelData_PMIData& anItem = aData.Next();
            theFormatter.BeginPMIData (anItem, IndexOf (anItem), IndexOf (anItem.Properties()));
            const ModelData_PMIGraphicalElement anElement = anItem.GraphicalElement();
            // An item may have no graphical element; its record then consists of its own index and
            // that of its properties.
            if (!anElement.IsNull()) {
                theFormatter.BeginPMIGraphicalElement (anElement, IndexOf (anElement), IndexOf (anElement.Plane()));
                theFormatter.BeginPMIGraphicalElementComponents (anElement.NumberOfComponents());
                ModelData_FileModelWriteTools::ModelData_PMIGEComponentsWriter aWriter (theFormatter);
                anElement.Accept (aWriter);
                theFormatter.EndPMIGraphicalElementComponents();
                theFormatter.EndPMIGraphicalElement();
            }
            theFormatter.EndPMIData();
        }
        theFormatter.EndPMIDataItems();

        theFormatter.BeginPMISavedViewItems (aTable.NumberOfSavedViews());
        ModelData_PMITable::SavedViewIterator aViews (aTable);
        while (aViews.HasNext()) {
            const ModelData_PMISavedView& aView = aViews.Next();
            // A new list per view, as CollectIndices appends. Elements without an index are left
            // out of it.
            IndexList anElements;
            ModelData_PMISavedView::GraphicalElementIterator anIt (aView);
            ModelData_FileModelWriteTools::CollectIndices (*myMap, anIt, anElements);
            theFormatter.Write (aView, anElements);
        }
        theFormatter.EndPMISavedViewItems();

        theFormatter.BeginPMIPlanes (aTable.NumberOfPlanes());
        ModelData_PMITable::PlaneIterator aPlanes (aTable);
        while (aPlanes.HasNext()) {
            const ModelData_PMIPlane& aPlane = aPlanes.Next();
            IndexList anElements;
            // The check guards the access to the implementation. A null plane is still passed to
            // the formatter, with an empty list, so the number of planes announced above is met.
            if (!aPlane.IsNull()) {
                for (const ModelData_PMIGraphicalElement& anElement :
                     static_cast<const ModelData_PMIPlaneImpl*> (aPlane.Impl())->GraphicalElements()) {
                    const int anElementIndex = IndexOf (anElement);
                    // The same rule as in CollectIndices, spelled out because the implementation
                    // offers a container and not an iterator with HasNext and Next.
                    if (anElementIndex >= 0) {
                        anElements.push_back (anElementIndex);
                    }
                }
            }
            theFormatter.Write (aPlane, IndexOf (aPlane), anElements);
        }
        theFormatter.EndPMIPlanes();
        theFormatter.EndPMITable();
    }
    theFormatter.EndPMITableItems();
}

void ModelData_FileModel::WriteSceneGraph (const ModelData_Model& theModel, ModelData_ModelFormatter& theFormatter) const
{
    // The roots are gathered in the model's order and go out with the opening call, since the
    // table itself does not show which elements are at the top.
    IndexList aRoots;
    ModelData_Model::ElementIterator aRootIt (theModel);
    ModelData_FileModelWriteTools::CollectIndices (*myMap, aRootIt, aRoots);
    theFormatter.BeginSceneGraph (aRoots, myTableIndices[SceneGraphElements].size());
    ModelData_FileModel_SceneGraphElementWriter aWriter (*this, theFormatter);
    for (int anIndex : myTableIndices[SceneGraphElements]) {
        // Accept picks the callback by the element's real type, which leads through aWriter to the
        // matching WriteOne.
        ModelData_FileModelWriteTools::ObjectAs<ModelData_SceneGraphElement> (*myMap, anIndex).Accept (aWriter);
    }
    theFormatter.EndSceneGraph();
}

// Fills the attributes common to parts, assemblies and instances. A group that is switched off in
// the writer parameters is not looked up, and its field keeps its initial value; the appearance
// has no such switch here.
void ModelData_FileModel::PrepareForWriting (const ModelData_SceneGraphElement& theElement, SGEAttributes& theAttributes) const
{
    const ModelData_WriterParametersImpl& aParams = *myParameters->Impl();
    theAttributes.Appearance = IndexOf (theElement.Appearance());
    if (aParams.myWriteProperties) {
        theAttributes.Properties = IndexOf (theElement.Properties());
    }
    if (aParams.myWritePMI) {
        const ModelData_PMITable aPMI = theElement.PMI();
        if (!aPMI.IsNull()) {
            theAttributes.PMI = IndexOf (aPMI);
        }
    }
    if (aParams.myWriteLayers) {
        ModelData_SceneGraphElement::LayerIterator aLayers (theElement);
        ModelData_FileModelWriteTools::CollectIndices (*myMap, aLayers, theAttributes.Layers);
    }
}

void ModelData_FileModel::WriteOne (const ModelData_Part& thePart, ModelData_ModelFormatter& theFormatter) const
{
    SGEAttributes anAttributes;
    PrepareForWriting (thePart, anAttributes);
    IndexList aReps;
    ModelData_Part::RepresentationIterator anIt (thePart);
    // A representation that was not registered has no index and so does not appear in the part's
    // list; the part itself is still written.
    ModelData_FileModelWriteTools::CollectIndices (*myMap, anIt, aReps);
    theFormatter.WritePart (thePart, IndexOf (thePart), anAttributes, aReps);
}

void ModelData_FileModel::WriteOne (const ModelData_Assembly& theAssembly, ModelData_ModelFormatter& theFormatter) const
{
    SGEAttributes anAttributes;
    PrepareForWriting (theAssembly, anAttributes);
    IndexList aChildren;
    ModelData_Model::ElementIterator anIt (theAssembly);
    // A child held twice is listed twice with the same index, as repeats are kept; its own record
    // is written once.
    ModelData_FileModelWriteTools::CollectIndices (*myMap, anIt, aChildren);
    theFormatter.WriteAssembly (theAssembly, IndexOf (theAssembly), anAttributes, aChildren);
}

void ModelData_FileModel::WriteOne (const ModelData_Instance& theInstance, ModelData_ModelFormatter& theFormatter) const
{
    SGEAttributes anAttributes;
    PrepareForWriting (theInstance, anAttributes);
    // The reference is a single index. The referenced element precedes the instance in the table,
    // as children come before their parents.
    theFormatter.WriteInstance (theInstance, IndexOf (theInstance), anAttributes, IndexOf (theInstance.Reference()));
}

void ModelData_FileModel::WriteLayers (ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginLayers (myTableIndices[Layers].size());
    for (int anIndex : myTableIndices[Layers]) {
        const ModelData_Layer aLayer = ModelData_FileModelWriteTools::ObjectAs<ModelData_Layer> (*myMap, anIndex);
        // Sorted ascending before the call below: members met as 7, 3, 5 are written as 3, 5, 7,
        // whatever order the layer yields them in.
        IndexList anElements;
        ModelData_Model::ElementIterator anIt (aLayer);
        ModelData_FileModelWriteTools::CollectIndices (*myMap, anIt, anElements);
        // A layer keeps its members by their addresses, which differ with the
        // threads that made them: the members go in the order of the file.
        anElements.sort();
        theFormatter.Write (aLayer, anIndex, anElements);
    }
    theFormatter.EndLayers();
}

// The last section, although appearances near the start already refer to its entries by index.
// With no textures registered it consists of the begin call with 0 and the end call.
void ModelData_FileModel::WriteTextures (ModelData_ModelFormatter& theFormatter) const
{
    theFormatter.BeginTextures (myTableIndices[Textures].size());
    for (int anIndex : myTableIndices[Textures]) {
        ModelData_FileModelWriteTools::ModelData_FileModelTextureWriter aWriter (theFormatter, anIndex);
        ModelData_FileModelWriteTools::ObjectAs<ModelData_Texture> (*myMap, anIndex).Accept (aWriter);
    }
    theFormatter.EndTextures();
}

} // namespace internal
} // namespace velto

/*
 * Decides what a writer will store: it walks the scene graph, gives each distinct object a number
 * in one shared map and lists the numbers table by table. An element brings in its appearance,
 * properties, PMI and layers; a part also brings its representations, which bring the attributes
 * of their shapes. An object is registered before anything it refers to is followed, so a shared
 * or circular reference finds it known and stops there. The writer parameters choose which kinds
 * are followed and the formatter settings whether GUIDs and providers are kept, so both must be in
 * place before the first Add.
 */
#include <ModelData_FileModel.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RefPropertyProvider.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_TypeIds.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_WriterParametersImpl.hxx>

#include <Base_Tools.hxx>

#include <stdexcept>

namespace velto {
namespace internal {

// --- RefMap ------------------------------------------------------------------------------

bool ModelData_FileModel::RefMap::Register (const ModelData_BaseObject& theObject, int& theIndex, bool theWithGuid)
{
    if (theObject.IsNull()) {
        return false;
    }
    // The key is the implementation pointer, so two handles on one object share one index. The map
    // holds raw pointers and keeps nothing alive; the objects must outlive it through other
    // handles.
    ModelData_BaseObjectImpl* anImpl = theObject.Impl();
    // The size before insertion is the next free number: with three objects registered, a new one
    // gets 3. For a known object emplace changes nothing and hands back the old entry, so theIndex
    // is right in both cases.
    const auto anInserted = myIndices.emplace (anImpl, static_cast<int> (myIndices.size()));
    theIndex = anInserted.first->second;
    if (!anInserted.second) {
        return false;
    }
    myObjects.emplace (theIndex, anImpl);
    if (theWithGuid) {
        boost::uuids::uuid aGuid = anImpl->Guid();
        if (aGuid.is_nil()) {
            // A generated GUID exists only in this map, so a writer has to ask Guid() for it
            // rather than the object.
            aGuid = Base_Tools::GenerateGUID(); // the object itself keeps no GUID
        }
        myGuids.emplace (theIndex, aGuid);
    }
    return true;
}

bool ModelData_FileModel::RefMap::Register (const int& theIndex, const ModelData_BaseObject& theObject)
{
    ModelData_BaseObjectImpl* anImpl = theObject.Impl();
    // The same object coming again under its own index also ends here, but is not counted as a
    // clash.
    if (!myObjects.emplace (theIndex, anImpl).second) {
        // A record without an index (-1) is named by none.
        if (theIndex >= 0 && myObjects[theIndex] != anImpl) {
            // The postfix increment yields the count before this clash, so only the first one sets
            // the index: clashes at 7 and then at 4 leave myFirstTaken at 7 and myNbTaken at 2.
            myFirstTaken = myNbTaken++ == 0 ? theIndex : myFirstTaken;
        }
        return false;
    }
    // An object already known under another index keeps that first one here: Index() answers with
    // it, while Object() finds the object under both.
    myIndices.emplace (anImpl, theIndex);
    return true;
}

int ModelData_FileModel::RefMap::Index (const ModelData_BaseObject& theObject) const
{
    if (theObject.IsNull()) {
        return -1;
    }
    const auto aFound = myIndices.find (theObject.Impl());
    return aFound == myIndices.end() ? -1 : aFound->second;
}

ModelData_BaseObject ModelData_FileModel::RefMap::Object (const int& theIndex) const
{
    ModelData_BaseObjectImpl* anImpl = myObjects.at (theIndex); // std::out_of_range for a dangling index
    return anImpl != nullptr ? anImpl->Construct() : ModelData_BaseObject();
}

boost::uuids::uuid ModelData_FileModel::RefMap::Guid (const int& theIndex) const
{
    const auto aFound = myGuids.find (theIndex);
    return aFound == myGuids.end() ? boost::uuids::uuid() : aFound->second;
}

// --- records -------------------------------------------------------------------------------

ModelData_FileModel::Object::~Object()
{
}

// The unique_ptr member rules out a default copy, so the transformation is cloned and each record
// owns its own. A member added to the record must be added here and in the assignment too.
ModelData_FileModel::Instance::Instance (const Instance& theOther)
: SceneGraphElement (theOther),
  Transformation (theOther.Transformation ? new ModelData_Transformation (*theOther.Transformation) : nullptr),
  Reference (theOther.Reference)
{
}

ModelData_FileModel::Instance& ModelData_FileModel::Instance::operator= (const Instance& theOther)
{
    if (this != &theOther) {
        SceneGraphElement::operator= (theOther);
        // The clone is made before reset frees the old transformation, so a failing allocation
        // leaves the old one in place, though the base part has been assigned by then.
        Transformation.reset (theOther.Transformation ? new ModelData_Transformation (*theOther.Transformation) : nullptr);
        Reference = theOther.Reference;
    }
    return *this;
}

ModelData_FileModel::BRepRepresentation::Factory::~Factory()
{
}

ModelData_FileModel::BRepRepresentation::DataBuffer::~DataBuffer()
{
}

ModelData_FileModel::PolyRepresentation::Factory::~Factory()
{
}

// The reference points at the buffer's own string, so it is good only as long as the buffer lives
// and its data is left unchanged.
const std::string& ModelData_FileModel::BRepRepresentation::DataBuffer::Create()
{
    return myData;
}

// --- the file model ---------------------------------------------------------------------------

namespace ModelData_FileModelTools {

// Block size of the index and object lists' allocator.
const size_t THE_ALLOCATOR_BLOCK = 24600;

} // namespace ModelData_FileModelTools

ModelData_FileModel::ModelData_FileModel()
: myAllocator (new NCollection_IncAllocator (ModelData_FileModelTools::THE_ALLOCATOR_BLOCK)),
  myMap (std::make_shared<RefMap>()),
  myParameters (new ModelData_WriterParameters())
{
    // One list per table, in enumerator order, so that a Partitions value is directly the position
    // in both vectors. All lists draw on the one incremental allocator, which gives memory back
    // only when it is destroyed itself, not as nodes are removed.
    for (int i = 0; i < NumberOfPartitions; ++i) {
        myTableIndices.emplace_back (NCollection_StdAllocator<int> (myAllocator));
        myTableObjects.emplace_back (NCollection_StdAllocator<ModelData_BaseObject> (myAllocator));
    }
}

ModelData_FileModel::~ModelData_FileModel()
{
    // The lists give their nodes back before their allocator goes.
    myTableIndices.clear();
    myTableObjects.clear();
}

int ModelData_FileModel::LatestFormatVersion()
{
    return 510;
}

const Base_UTF16String& ModelData_FileModel::Generator()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Base_UTF16String THE_GENERATOR ("CAD Tornavell 3.7.0");
    return THE_GENERATOR;
}

// --- registration ----------------------------------------------------------------------------

//! Registers parts when visited, assemblies and instances when left: children
//! come before their parents, an instance after what it references.
class ModelData_FileModel_SceneGraphElementRegistrator : public ModelData_Model::VoidElementVisitor
{
public:
    explicit ModelData_FileModel_SceneGraphElementRegistrator (ModelData_FileModel& theModel) : myModel (theModel) {}

    // AddOne takes in this element alone; Add would start another walk from it.
    void operator() (const ModelData_Part& thePart) override { myModel.AddOne (thePart); }
    void VisitLeave (const ModelData_Assembly& theAssembly) override { myModel.AddOne (theAssembly); }
    void VisitLeave (const ModelData_Instance& theInstance) override { myModel.AddOne (theInstance); }

private:
    ModelData_FileModel& myModel;
};

//! Registers the polygonal representations a part's selector chooses.
class ModelData_FileModel_PolyRepresentationRegistrator : public ModelData_Part::RepresentationVisitor
{
public:
    explicit ModelData_FileModel_PolyRepresentationRegistrator (ModelData_FileModel& theModel) : myModel (theModel) {}

    // B-reps are left out on purpose: AddOne for parts registers them itself, under a switch of
    // their own.
    void operator() (const ModelData_BRepRepresentation&) override {}
    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        // The cast picks the overload for representations, which numbers and lists the mesh before
        // its shapes are looked at.
        myModel.Add (static_cast<const ModelData_Representation&> (theRep));
    }

private:
    ModelData_FileModel& myModel;
};

void ModelData_FileModel::Add (const ModelData_Model& theModel)
{
    ModelData_Model::ElementIterator anIt (theModel);
    while (anIt.HasNext()) {
        Add (anIt.Next());
    }
}

void ModelData_FileModel::Add (const ModelData_SceneGraphElement& theElement)
{
    if (theElement.IsNull()) {
        return;
    }
    ModelData_FileModel_SceneGraphElementRegistrator aRegistrator (*this);
    // The visitor lives for this call only. An element met again from another root or through a
    // property provider is turned away by the map instead.
    ModelData_SceneGraphElementUniqueVisitor aUnique (aRegistrator);
    theElement.Accept (aUnique);
}

// Shared by all kinds of element. The result is false for a null or known element, which tells the
// caller not to follow its contents again.
bool ModelData_FileModel::DoAddOne (const ModelData_SceneGraphElement& theElement)
{
    int anIndex = -1;
    if (!myMap->Register (theElement, anIndex, false)) {
        return false;
    }
    // The element is numbered before its attributes: in an empty map a part gets 0, its appearance
    // 1 and that appearance's colour 2. Each table's list therefore rises but may have gaps.
    Append (SceneGraphElements, anIndex);
    const ModelData_WriterParametersImpl& aParams = *myParameters->Impl();
    Add (theElement.Appearance());
    if (aParams.myWriteProperties) {
        Add (theElement.Properties());
    }
    if (aParams.myWritePMI) {
        Add (theElement.PMI());
    }
    if (aParams.myWriteLayers) {
        ModelData_SceneGraphElement::LayerIterator aLayers (theElement);
        while (aLayers.HasNext()) {
            Add (aLayers.Next());
        }
    }
    return true;
}

bool ModelData_FileModel::AddOne (const ModelData_Part& thePart)
{
    if (!DoAddOne (thePart)) {
        return false;
    }
    const ModelData_WriterParametersImpl& aParams = *myParameters->Impl();
    // The B-rep goes first, so that a mesh triangulated from it finds it registered already.
    if (aParams.myWriteBRepRepresentation) {
        const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            Add (static_cast<const ModelData_Representation&> (aBRep));
        }
    }
    if (aParams.myWritePolyRepresentation) {
        ModelData_FileModel_PolyRepresentationRegistrator aRegistrator (*this);
        thePart.Impl()->Accept (aRegistrator, aParams.myRepresentationSelector, nullptr);
    }
    return true;
}

bool ModelData_FileModel::AddOne (const ModelData_Assembly& theAssembly)
{
    return DoAddOne (theAssembly);
}

// Only the instance and its attributes are taken in. The element it references is registered by
// the walk, so a direct call does not bring it along.
bool ModelData_FileModel::AddOne (const ModelData_Instance& theInstance)
{
    return DoAddOne (theInstance);
}

void ModelData_FileModel::Add (const ModelData_Appearance& theAppearance)
{
    int anIndex = -1;
    if (!myMap->Register (theAppearance, anIndex, false)) {
        return;
    }
    Append (Appearances, anIndex);
    // Register is false for a missing colour or material as well as for a known one, so no null
    // test is needed. The appearance's own number is listed already, which frees anIndex for
    // reuse.
    if (myMap->Register (theAppearance.GenericColor(), anIndex, false)) {
        Append (Colors, anIndex);
    }
    if (myMap->Register (theAppearance.Material(), anIndex, false)) {
        Append (Materials, anIndex);
    }
    const ModelData_TextureSet aTextures = theAppearance.TextureSet();
    if (!myParameters->Impl()->myWriteTextures && !aTextures.IsNull()) {
        // Remembers that this appearance loses its textures in the file. The early return above
        // keeps it from being noted twice.
        myUntexturedAppearances.push_back (theAppearance);
    }
    if (myParameters->Impl()->myWriteTextures && !aTextures.IsNull()) {
        ModelData_TextureSet::TextureIterator anIt (aTextures);
        while (anIt.HasNext()) {
            if (myMap->Register (anIt.Next(), anIndex, false)) {
                Append (Textures, anIndex);
            }
        }
    }
}

bool ModelData_FileModel::AddHeavyWeightData (const ModelData_BaseObject& theObject, int& theIndex)
{
    if (theObject.IsNull()) {
        return false;
    }
    // Without formatter settings no GUIDs are stored. With the flag set, each table or
    // representation registered here gets one in the map.
    const bool isWithGuid = mySettings && (mySettings->Flags & ModelData_FormatterSettings::WithGuids) != 0;
    return myMap->Register (theObject, theIndex, isWithGuid);
}

void ModelData_FileModel::Add (const ModelData_PropertyTable& theTable)
{
    int anIndex = -1;
    // Registering before the providers are read breaks a cycle: a provider's element may carry
    // this very table.
    if (!AddHeavyWeightData (theTable, anIndex)) {
        return;
    }
    Append (PropertyTables, anIndex);
    // Providers that compute values for an element are stored as such, with
    // the element registered; at the first one of any other kind the table is
    // flushed and written with its values.
    ModelData_PropertyTableImpl* anImpl = static_cast<ModelData_PropertyTableImpl*> (theTable.Impl());
    for (const ModelData_PropertyTableImpl::ProviderPtr& aProvider : anImpl->Providers()) {
        const auto aRef = std::dynamic_pointer_cast<ModelData_RefPropertyProvider> (aProvider);
        if (!aRef) {
            anImpl->FlushProviders();
            // The flush may change the list being walked, so the loop has to end here. Elements
            // added for earlier providers stay registered: with two reference providers before
            // another kind, both elements remain in the file model.
            break;
        }
        const ModelData_SceneGraphElement anElement = aRef->Ref();
        if (!anElement.IsNull()) {
            // This is a full walk, so the element and what lies below it are listed even when no
            // root of the model leads there.
            Add (anElement);
        }
    }
}

void ModelData_FileModel::Add (const ModelData_PMITable& theTable)
{
    int anIndex = -1;
    if (!AddHeavyWeightData (theTable, anIndex)) {
        return;
    }
    Append (PMITables, anIndex);
    ModelData_PMITable::PMIDataIterator anIt (theTable);
    while (anIt.HasNext()) {
        const ModelData_PMIData& aData = anIt.Next();
        int aDataIndex = -1;
        // PMI data, graphical elements and planes have no table of their own in Partitions. They
        // only get a number in the common index space, by which other records can name them.
        myMap->Register (aData, aDataIndex, false);
        int aTableIndex = -1;
        if (AddHeavyWeightData (aData.Properties(), aTableIndex)) {
            Append (PropertyTables, aTableIndex);
        }
        const ModelData_PMIGraphicalElement anElement = aData.GraphicalElement();
        if (!anElement.IsNull()) {
            int anElementIndex = -1;
            myMap->Register (anElement, anElementIndex, false);
            // The number itself is not needed here, as it can be looked up in the map later. A
            // plane shared by several graphical elements keeps its first one.
            myMap->Register (anElement.Plane(), anElementIndex, false);
        }
    }
}

// Only the layer itself is taken in; its members are not followed.
void ModelData_FileModel::Add (const ModelData_Layer& theLayer)
{
    int anIndex = -1;
    if (myMap->Register (theLayer, anIndex, false)) {
        Append (Layers, anIndex);
    }
}

void ModelData_FileModel::Add (const ModelData_Representation& theRepresentation)
{
    int anIndex = -1;
    if (!AddHeavyWeightData (theRepresentation, anIndex)) {
        return;
    }
    const ModelData_WriterParametersImpl& aParams = *myParameters->Impl();
    // Whatever is not exactly a B-rep is cast to a polygonal representation below, so a further
    // kind would need a branch of its own before that cast.
    if (theRepresentation.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
        Append (BReps, anIndex);
        const ModelData_BRepRepresentation& aBRep = static_cast<const ModelData_BRepRepresentation&> (theRepresentation);
        aBRep.Get(); // runs the pending providers: their subshapes carry attributes too
        ModelData_BRepRepresentation::SubshapeIterator anIt (aBRep);
        while (anIt.HasNext()) {
            const ModelData_Shape& aShape = anIt.Next();
            // A null appearance or table is turned away on registration, so subshapes without
            // attributes need no test.
            Add (aBRep.Appearance (aShape));
            if (aParams.myWriteProperties) {
                Add (aBRep.PropertyTable (aShape));
            }
            if (aParams.myWriteLayers) {
                ModelData_BRepRepresentation::LayerIterator aLayers (aShape, aBRep);
                while (aLayers.HasNext()) {
                    Add (aLayers.Next());
                }
            }
        }
        return;
    }
    Append (Polys, anIndex);
    AddPolyRepresentation (static_cast<const ModelData_PolyRepresentation&> (theRepresentation));
}

void ModelData_FileModel::AddPolyRepresentation (const ModelData_PolyRepresentation& theRep)
{
    // A mesh made from a B-rep is stored as its provider when the form keeps
    // providers and B-reps are written (the B-rep is registered too); any
    // other provider, or a form that stores meshes only, makes the mesh now.
    ModelData_PolyRepresentationImpl* anImpl = theRep.Impl();
    const bool isBRepWritten = myParameters->Impl()->myWriteBRepRepresentation;
    // Tells whether the mesh must be made now. A single triangulation provider with B-reps written
    // and providers kept leaves it false; if providers are not kept, B-reps are not written or a
    // provider of another kind is present, it becomes true.
    bool isToFeed = false;
    for (const ModelData_PolyRepresentationImpl::ProviderPtr& aProvider : anImpl->Providers()) {
        const auto aTriangulation = std::dynamic_pointer_cast<ModelData_BRepTriangulationProvider> (aProvider);
        if (aTriangulation && isBRepWritten) {
            // Gives the source B-rep an index even if no part brought it in, so that the stored
            // provider can name it.
            Add (static_cast<const ModelData_Representation&> (aTriangulation->Ref()));
            // Once true the flag stays true, since one provider that has to run is enough to feed
            // the whole mesh. mySettings is read untested, so it must be set before such a mesh is
            // added.
            isToFeed = isToFeed || !mySettings->KeepsProviders;
        } else {
            isToFeed = true;
        }
    }
    // Without feeding, only the shapes already present are returned, and only their appearances
    // are registered.
    const ModelData_PolyShapeList& aShapes = anImpl->Get (isToFeed);
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        Add (aShapes.Element (i).Appearance());
    }
}

} // namespace internal
} // namespace velto

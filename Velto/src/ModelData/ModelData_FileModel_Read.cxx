// The reading driver of the native file model: pulls the tables out of a
// parser in the version's order, registers every object under its file index
// and resolves the references, attaching lazy providers for the payloads.
#include <ModelData_FileModel.hxx>

#include <Base_ModelSize.hxx>

#include <Base_Logger.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_FileModelBRepProvider.hxx>
#include <ModelData_FileModelPolyProvider.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelParser.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_RefPropertyProvider.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TypeIds.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

namespace ModelData_FileModelReadTools {

//! The type ids a reference of a given kind may land on.
template <typename T> struct Kinds;
// The primary template is only declared, so ObjectOf does not compile for a handle type without an
// entry here: a new kind of reference needs its own specialization. The one-line entries accept a
// single type id; those further down accept several, because their handle type stands for several
// kinds of object.
template <> struct Kinds<ModelData_ColorObject> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::ColorObject; } };
template <> struct Kinds<ModelData_MaterialObject> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::MaterialObject; } };
template <> struct Kinds<ModelData_Appearance> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::Appearance; } };
template <> struct Kinds<ModelData_PropertyTable> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::PropertyTable; } };
template <> struct Kinds<ModelData_PMITable> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::PMITable; } };
template <> struct Kinds<ModelData_PMIData> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::PMIData; } };
template <> struct Kinds<ModelData_PMIPlane> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::PMIPlane; } };
template <> struct Kinds<ModelData_PMIGraphicalElement> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::PMIGraphicalElement; } };
template <> struct Kinds<ModelData_Layer> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::Layer; } };
template <> struct Kinds<ModelData_PolyRepresentation> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::PolyRepresentation; } };
template <> struct Kinds<ModelData_BRepRepresentation> { static bool Accepts (int theId) { return theId == ModelData_TypeIds::BRepRepresentation; } };
template <> struct Kinds<ModelData_Texture>
{
    static bool Accepts (int theId) { return theId == ModelData_TypeIds::FileTexture || theId == ModelData_TypeIds::PixMapTexture; }
};
// Parts list their B-rep and polygonal representations in one list of indices, so either kind is
// right here. A polygonal representation that names its B-rep source uses the narrower entry above
// instead.
template <> struct Kinds<ModelData_Representation>
{
    static bool Accepts (int theId) { return theId == ModelData_TypeIds::BRepRepresentation || theId == ModelData_TypeIds::PolyRepresentation; }
};
// Assembly children, instance targets, roots, the members of old layers and the targets of
// property providers resolve through this entry. Adding a new kind of scene element means
// extending this test, or references to it are refused as being of another kind.
template <> struct Kinds<ModelData_SceneGraphElement>
{
    static bool Accepts (int theId)
    {
        return theId == ModelData_TypeIds::Part || theId == ModelData_TypeIds::Assembly || theId == ModelData_TypeIds::Instance;
    }
};

//! The record that holds a reference, to name it when the reference fails:
//! its kind ("instance", "appearance" ...) and its index, or -1 for a list
//! of the file's own (the roots).
struct Referrer
{
    const char* Kind;
    int         Index;
};

//! The text that names a reference that cannot be resolved: the file cannot
//! be read, and the user is told which record and which index it was.
inline std::string BadReference (const Referrer& theReferrer, int theIndex, const char* theWhy)
{
    // For the referrer { "layer", 4 } and index 9 the text begins "the native file is damaged:
    // layer 4 refers to record 9, ". With index -1 the number is left out, as in "the native file
    // is damaged: the list of roots refers to record 9, ".
    std::string aText = std::string ("the native file is damaged: ") + theReferrer.Kind;
    if (theReferrer.Index >= 0) {
        aText += " " + std::to_string (theReferrer.Index);
    }
    return aText + " refers to record " + std::to_string (theIndex) + ", " + theWhy;
}

//! The object of an index as a handle of the expected kind: an empty handle
//! for a negative index, std::out_of_range for an index no object was read
//! under (records refer only to records before them: a file written whole
//! names each object before those that use it), and also for one whose
//! object is of another kind (a file that points an appearance at a layer
//! must not make a layer pass for one). The exception's text names the
//! record and the index, since it reaches the user.
template <typename T>
T ObjectOf (const ModelData_FileModel::RefMap& theMap, int theIndex, const Referrer& theReferrer)
{
    // Stays empty for a negative index and for a null entry of the map. Neither throws, so a
    // caller that needs an object has to test the result with IsNull.
    T aResult;
    if (theIndex < 0) {
        return aResult;
    }
    ModelData_BaseObject anObject;
    // Just the lookup is guarded: its exception is replaced by one of the same type whose text
    // names the referrer. The kind check below throws on its own account and must not end up in
    // this handler.
    try {
        anObject = theMap.Object (theIndex);
    } catch (const std::out_of_range&) {
        throw std::out_of_range (BadReference (theReferrer, theIndex, "which no record read before it holds"));
    }
    if (anObject.IsNull()) {
        return aResult;
    }
    // The type id is read from the implementation and checked before the implementation is shared
    // with the typed handle. Without this check, later calls on the handle would work on an object
    // of a different class.
    if (!Kinds<T>::Accepts (anObject.Impl()->TypeId())) {
        throw std::out_of_range (BadReference (theReferrer, theIndex, "a record of another kind than the reference needs"));
    }
    ModelData_ImplTool::ShareImpl (anObject, aResult);
    return aResult;
}

} // namespace ModelData_FileModelReadTools

using ModelData_FileModelReadTools::ObjectOf;
using ModelData_FileModelReadTools::Referrer;

// Runs the table readers in the order the parser must be drained and the references need: whatever
// a record names has to be registered before that record is resolved. An exception from a bad
// reference is not caught here, so it ends the read with the model possibly filled in part.
void ModelData_FileModel::Read (const std::shared_ptr<ModelData_ModelParser>& theParser,
                                const Header&,
                                ModelData_Model& theModel,
                                const Base_ProgressStatus& theStatus)
{
    const Base_ReaderParameters aParameters;
    const bool isDelayed = aParameters.Impl()->myDelayedConversion;
    const int aVersion = theParser->Version();

    Base_ProgressScope aScope (theStatus, -1.f);
    {
        // The share of the progress given to reading: 100 with delayed conversion, otherwise 80
        // for format 0 and 15 for the other formats.
        Base_ProgressScope aReadScope (aScope, isDelayed ? 100.f : (theParser->Format() == 0 ? 80.f : 15.f));
        // These two carry unfinished work between steps. The appearance records keep their texture
        // indices until ReadTextures, and the property providers keep their element indices until
        // the end of ReadSceneGraph.
        ModelData_ModelParser::AppearanceRecords anAppearances;
        PropertyProviders aProviders;
        ReadColors (*theParser);
        ReadMaterials (*theParser);
        ReadAppearances (*theParser, anAppearances);
        // The place of the layers table depends on the version. From 507 on, elements and
        // subshapes name their layers, so layers come before them; up to 506 a layer names its
        // elements, so it is read after the scene graph. The two tests exclude each other: 506
        // takes the later branch, 507 this one.
        if (aVersion >= 507) {
            ReadLayers (*theParser, theModel);
        }
        {
            // Within the read scope the properties and PMI steps weigh 5 each and the two
            // representation steps 37 each, 84 together. The other tables open no scope of their
            // own.
            Base_ProgressScope aStep (aReadScope, 5.f);
            ReadProperties (*theParser, aProviders);
        }
        {
            Base_ProgressScope aStep (aReadScope, 5.f);
            ReadPMI (*theParser);
        }
        {
            Base_ProgressScope aStep (aReadScope, 37.f);
            ReadBReps (*theParser, theStatus);
        }
        {
            Base_ProgressScope aStep (aReadScope, 37.f);
            ReadPolys (*theParser, theStatus);
        }
        ReadSceneGraph (*theParser, theModel, aProviders);
        if (aVersion <= 506) {
            ReadLayers (*theParser, theModel);
        }
        if (aVersion >= 509) {
            ReadTextures (*theParser, anAppearances);
        }
    }
    // Every object of a file has an index of its own: one taken twice makes
    // what names it the first object of that index, whichever was meant.
    if (myMap->NbTaken() != 0) {
        // Told once, after the last table, because any of the readers above may register an index
        // that is already held.
        VELTO_LOG_ERROR ("The native file is damaged: " << myMap->NbTaken() << " object(s) take an id another object holds (the first, id "
                                                        << myMap->FirstTaken()
                                                        << "); they are left out, and what names the id gets the first object of it");
    }
    FinalizeImport (theModel, aParameters, theStatus);
}

// Enters the objects of one table in the index map and in the list of that table. The readers call
// it before they resolve references, so records of the same table can be found whatever their
// order. It works on pairs of an object and its record, and the record must have an Index.
template <typename TheRecords>
void ModelData_FileModel::RegisterAll (TheRecords& theRecords, Partitions theTable)
{
    for (auto& aPair : theRecords) {
        myMap->Register (aPair.second.Index, aPair.first);
        myTableObjects[theTable].push_back (aPair.first);
    }
}

// Colors and materials are resolved against nothing, so parsing and registering is the whole work.
// Both have to be in the map before ReadAppearances looks them up.
void ModelData_FileModel::ReadColors (ModelData_ModelParser& theParser)
{
    ModelData_ModelParser::ColorRecords aRecords;
    theParser.Parse (aRecords);
    RegisterAll (aRecords, Colors);
}

void ModelData_FileModel::ReadMaterials (ModelData_ModelParser& theParser)
{
    ModelData_ModelParser::MaterialRecords aRecords;
    theParser.Parse (aRecords);
    RegisterAll (aRecords, Materials);
}

// The records are handed back to the caller, not kept local, since their texture indices cannot be
// resolved yet: the textures table is the last one read.
void ModelData_FileModel::ReadAppearances (ModelData_ModelParser& theParser, ModelData_ModelParser::AppearanceRecords& theRecords)
{
    theParser.Parse (theRecords);
    RegisterAll (theRecords, Appearances);
    for (auto& aPair : theRecords) {
        // A negative color or material index gives an empty handle, which is passed to Set like
        // any other. An index that is held by, say, a layer stops the read with an exception
        // naming this appearance.
        aPair.first.Set (ObjectOf<ModelData_ColorObject> (*myMap, aPair.second.GenericColor, { "appearance", aPair.second.Index }));
        aPair.first.Set (ObjectOf<ModelData_MaterialObject> (*myMap, aPair.second.Material, { "appearance", aPair.second.Index }));
    }
}

void ModelData_FileModel::ReadLayers (ModelData_ModelParser& theParser, ModelData_Model& theModel)
{
    ModelData_ModelParser::LayerRecords aRecords;
    theParser.Parse (aRecords);
    RegisterAll (aRecords, Layers);
    for (auto& aPair : aRecords) {
        // A layer joins the model whether or not it has members, so an empty layer is not lost.
        theModel.AddLayer (aPair.first);
        if (theParser.Version() <= 506) {
            // Old files list the members with the layer; newer ones list the
            // layers with each element.
            for (int anIndex : aPair.second.Elements) {
                // Needs the scene graph to be registered already, which is why Read calls this
                // method after ReadSceneGraph for these versions. A member index that no record
                // holds throws.
                aPair.first.Add (ObjectOf<ModelData_SceneGraphElement> (*myMap, anIndex, { "layer", aPair.second.Index }));
            }
        }
    }
}

// The providers are attached to their tables now but get their scene elements later: they are also
// gathered in theProviders, and ReadSceneGraph calls SetRef on them once the elements exist.
void ModelData_FileModel::ReadProperties (ModelData_ModelParser& theParser, PropertyProviders& theProviders)
{
    ModelData_ModelParser::PropertyRecords aRecords;
    theParser.Parse (aRecords);
    RegisterAll (aRecords, PropertyTables);
    for (auto& aPair : aRecords) {
        for (const PropertyTable::ProviderRecord& aProvider : aPair.second.Providers) {
            aPair.first.AddProvider (aProvider.first);
            theProviders.push_back (aProvider);
        }
    }
}

// Works in two passes over the tables. The first registers the data, graphical elements and planes
// of every table; the second links them. With a single pass, an element whose plane is stored
// after it, or in a later table, could not be resolved.
void ModelData_FileModel::ReadPMI (ModelData_ModelParser& theParser)
{
    ModelData_ModelParser::PMIRecords aRecords;
    theParser.Parse (aRecords);
    RegisterAll (aRecords, PMITables);
    for (auto& aPair : aRecords) {
        for (auto& aData : aPair.second.Data) {
            myMap->Register (aData.second.Index, aData.first);
            const PMITable::GraphicalElement& anElement = aData.second.GraphicalElement;
            // A PMI data record may have no graphical element. Its index is then not registered,
            // and the second pass tests the same condition before setting a plane.
            if (!anElement.Element.IsNull()) {
                myMap->Register (anElement.Index, anElement.Element);
            }
        }
        for (auto& aPlane : aPair.second.Planes) {
            myMap->Register (aPlane.second.Index, aPlane.first);
        }
    }
    for (auto& aPair : aRecords) {
        ModelData_PMITable& aTable = aPair.first;
        for (auto& aData : aPair.second.Data) {
            aData.first.AddProperties (ObjectOf<ModelData_PropertyTable> (*myMap, aData.second.Properties, { "PMI data", aData.second.Index }));
            PMITable::GraphicalElement& anElement = aData.second.GraphicalElement;
            if (!anElement.Element.IsNull()) {
                // The plane is looked up by index among those registered in the first pass. A
                // negative index stands for no plane and gives an empty handle.
                anElement.Element.SetPlane (ObjectOf<ModelData_PMIPlane> (*myMap, anElement.Plane, { "PMI graphical element", anElement.Index }));
            }
            aData.first.SetGraphicalElement (anElement.Element);
            aTable.Add (aData.first);
        }
        for (auto& aView : aPair.second.SavedViews) {
            for (int anIndex : aView.second.GraphicalElements) {
                // Views refer to graphical elements by index, and the data records own them. The
                // views themselves are not entered in the map, so no other record can refer to
                // one.
                aView.first.AddGraphicalElement (ObjectOf<ModelData_PMIGraphicalElement> (*myMap, anIndex, { "PMI saved view", aView.second.Index }));
            }
            aTable.AddView (aView.first);
        }
        for (auto& aPlane : aPair.second.Planes) {
            aTable.AddPlane (aPlane.first);
        }
    }
}

// Resolves the attribute indices of the subshapes into handles while the shape data stays
// undecoded. Appearances, property tables and PMI must be registered by now. The decoding itself
// waits for the provider's Feed.
void ModelData_FileModel::ReadBReps (ModelData_ModelParser& theParser, const Base_ProgressStatus& theStatus)
{
    ModelData_ModelParser::BRepRecords aRecords;
    theParser.Parse (aRecords, theStatus);
    RegisterAll (aRecords, BReps);
    for (auto& aPair : aRecords) {
        for (BRepRepresentation::Subshape& aSubshape : aPair.second.Subshapes) {
            const ShapeAttributes& anAttributes = aSubshape.Attributes;
            if (anAttributes.Appearance) {
                // The resolved handle is written back into the record, because the provider has no
                // access to the index map when it runs later.
                aSubshape.Appearance = ObjectOf<ModelData_Appearance> (*myMap, anAttributes.Appearance.Index, { "B-rep representation", aPair.second.Index });
            }
            if (anAttributes.Properties) {
                aSubshape.PropertyTable = ObjectOf<ModelData_PropertyTable> (*myMap, anAttributes.Properties.Index, { "B-rep representation", aPair.second.Index });
            }
            aSubshape.PMIData.reserve (anAttributes.PMIData.size());
            for (int anIndex : anAttributes.PMIData) {
                aSubshape.PMIData.push_back (ObjectOf<ModelData_PMIData> (*myMap, anIndex, { "B-rep representation", aPair.second.Index }));
            }
            aSubshape.Layers.reserve (anAttributes.Layers.size());
            for (int anIndex : anAttributes.Layers) {
                aSubshape.Layers.push_back (ObjectOf<ModelData_Layer> (*myMap, anIndex, { "B-rep representation", aPair.second.Index }));
            }
        }
        // The provider copies the record, so this has to follow the loop above: handles resolved
        // after the copy would never reach Feed.
        aPair.first.AddProvider (std::make_shared<ModelData_FileModelBRepProvider> (aPair.second));
    }
}

// A polygonal representation can get its triangles from two sources: vertex sets stored in the
// file, or a B-rep representation to be triangulated. Each source becomes a provider of its own,
// and one representation may have several of both.
void ModelData_FileModel::ReadPolys (ModelData_ModelParser& theParser, const Base_ProgressStatus& theStatus)
{
    ModelData_ModelParser::PolyRecords aRecords;
    theParser.Parse (aRecords, theStatus);
    RegisterAll (aRecords, Polys);
    for (auto& aPair : aRecords) {
        ModelData_PolyRepresentation& aRep = aPair.first;
        aRep.Impl()->SetMesherParameters (aPair.second.Parameters);
        for (PolyRepresentation::VertexSet& aSet : aPair.second.VertexSets) {
            // The test covers just the appearance. A null set still gets a provider, whose Feed
            // returns at once without adding anything.
            if (!aSet.PolyVertexSet.IsNull()) {
                aSet.PolyVertexSet.SetAppearance (ObjectOf<ModelData_Appearance> (*myMap, aSet.Appearance, { "polygonal representation", aPair.second.Index }));
            }
            aRep.AddProvider (std::make_shared<ModelData_FileModelPolyProvider> (aSet.PolyVertexSet, aSet.Factory, aSet.Appearance));
        }
        for (const PolyRepresentation::BRepTriangulationProvider& aProvider : aPair.second.Providers) {
            // The B-rep representation must have been registered by ReadBReps. The provider
            // receives the handle and the meshing parameters; a negative index gives no provider
            // and no message.
            const ModelData_BRepRepresentation aBRep = ObjectOf<ModelData_BRepRepresentation> (*myMap, aProvider.BRep, { "polygonal representation", aPair.second.Index });
            if (!aBRep.IsNull()) {
                aRep.AddProvider (std::make_shared<ModelData_BRepTriangulationProvider> (aBRep, aProvider.Parameters));
            }
        }
    }
}

//! Builds the element of a scene-graph record, or nothing for another record;
//! theMissingNb counts the references it makes that name nothing read before
//! it (a file written whole names each child before its parent).
ModelData_SceneGraphElement ModelData_FileModel::MakeElement (const SceneGraphElement& theRecord, size_t& theMissingNb) const
{
    // The class of the record decides what is built, and the three branches are tried in turn.
    // theMissingNb grows for references that resolve to an empty handle, such as a negative index;
    // an index that no earlier record holds throws from ObjectOf and ends the read.
    if (const Part* aRecord = dynamic_cast<const Part*> (&theRecord)) {
        ModelData_Part aPart (aRecord->Name);
        for (int anIndex : aRecord->Representations) {
            const ModelData_Representation aRep = ObjectOf<ModelData_Representation> (*myMap, anIndex, { "part", aRecord->Index });
            if (!aRep.IsNull()) {
                aPart.AddRepresentation (aRep);
            } else {
                ++theMissingNb;
            }
        }
        return aPart;
    }
    if (const Assembly* aRecord = dynamic_cast<const Assembly*> (&theRecord)) {
        ModelData_Assembly anAssembly (aRecord->Name);
        for (int anIndex : aRecord->Instances) {
            // A child may be a part, an assembly or an instance. Empty children are counted and
            // skipped, and the others keep the order of the record.
            const ModelData_SceneGraphElement aChild = ObjectOf<ModelData_SceneGraphElement> (*myMap, anIndex, { "assembly", aRecord->Index });
            if (!aChild.IsNull()) {
                anAssembly.AddInstance (aChild, Base_UTF16String());
            } else {
                ++theMissingNb;
            }
        }
        return anAssembly;
    }
    if (const Instance* aRecord = dynamic_cast<const Instance*> (&theRecord)) {
        ModelData_Instance anInstance (aRecord->Name);
        const ModelData_SceneGraphElement aTarget = ObjectOf<ModelData_SceneGraphElement> (*myMap, aRecord->Reference, { "instance", aRecord->Index });
        theMissingNb += aTarget.IsNull() ? 1 : 0;
        // The instance is made and returned even when its target is empty. The loss shows in the
        // count, and the record's index still gets an object that others can refer to.
        anInstance.SetReference (aTarget);
        if (aRecord->Transformation) {
            // A copy, so that correcting the placement below leaves the record as it was read.
            ModelData_Transformation aTrsf = *aRecord->Transformation;
            // Past the bound of placements no model lies, and the kernel's
            // meshing of what is placed so far out is lost in rounding.
            const ModelData_Vector aTranslation = aTrsf.TranslationPart();
            for (const double aValue : { aTranslation.X(), aTranslation.Y(), aTranslation.Z() }) {
                if (!Base_ModelSize::IsPlacementWithin (aValue)) {
                    VELTO_LOG_ERROR ("The native file is damaged: instance " << aRecord->Index << " is placed " << aValue
                                     << " mm from the origin, beyond " << Base_ModelSize::MaxPlacement()
                                     << " mm; it is placed at the origin");
                    // One component out of bounds resets all three: with X and Z in range and Y
                    // beyond the bound, X and Z become 0 as well. The loop stops there, so an
                    // instance is reported once, with the first value found.
                    aTrsf.SetTranslationPart (0., 0., 0.);
                    break;
                }
            }
            anInstance.SetTransformation (aTrsf);
        }
        return anInstance;
    }
    // Reached for a record of none of the three classes. ReadSceneGraph skips the empty element
    // without registering its index.
    return ModelData_SceneGraphElement();
}

namespace {

//! Tells the parts made from the file that no root reaches: the model
//! holds only what its roots reach, so they would be left out with no
//! trace. A part holding a representation loses geometry: an error; an
//! empty one only its name: a warning.
void ModelData_FileModel_TellUnreached (const ModelData_ModelParser::SceneGraphRecords& theRecords,
                                        const ModelData_FileModel::IndexList& theRoots,
                                        const std::unordered_map<int, size_t>& theParts)
{
    if (theParts.empty()) {
        return;
    }
    // Built from the records, not from the made elements, since the walk needs their raw indices.
    // emplace keeps the first record of a repeated index, in line with the map, where the first
    // object holds it.
    std::unordered_map<int, const ModelData_FileModel::SceneGraphElement*> aByIndex;
    for (const auto& aRecord : theRecords) {
        if (aRecord) {
            aByIndex.emplace (aRecord->Index, aRecord.get());
        }
    }
    std::unordered_set<int> aReached;
    std::vector<int>        aStack (theRoots.begin(), theRoots.end());
    // Walks down from the roots with an explicit stack, so deep scene graphs do not use up the
    // call stack. An index already in aReached is dropped, which keeps a part shared by many
    // instances from being visited again and ends the walk on repeated roots. Negative or unknown
    // indices find no record and are dropped too.
    while (!aStack.empty()) {
        const int anIndex = aStack.back();
        aStack.pop_back();
        const auto aFound = aByIndex.find (anIndex);
        if (aFound == aByIndex.end() || !aReached.insert (anIndex).second) {
            continue;
        }
        if (const auto* anAssembly = dynamic_cast<const ModelData_FileModel::Assembly*> (aFound->second)) {
            aStack.insert (aStack.end(), anAssembly->Instances.begin(), anAssembly->Instances.end());
        } else if (const auto* anInstance = dynamic_cast<const ModelData_FileModel::Instance*> (aFound->second)) {
            aStack.push_back (anInstance->Reference);
        }
    }
    size_t aWithGeometryNb = 0, anEmptyNb = 0;
    for (const auto& aPart : theParts) {
        if (aReached.count (aPart.first) == 0) {
            // Picks the counter by the number of representations. Suppose root 5 is an assembly of
            // instance 3, which refers to part 1, and part 2 holds one representation: 5, 3 and 1
            // are reached, part 2 is not, so aWithGeometryNb becomes 1.
            ++(aPart.second != 0 ? aWithGeometryNb : anEmptyNb);
        }
    }
    if (aWithGeometryNb != 0) {
        VELTO_LOG_ERROR ("The native file is damaged: " << aWithGeometryNb
                         << " part(s) holding geometry are reached from no root of its scene graph; they are left out");
    }
    if (anEmptyNb != 0) {
        VELTO_LOG_WARNING ("The native file holds " << anEmptyNb
                           << " part(s) without geometry that no root of its scene graph reaches; they are left out");
    }
}

} // namespace

// Makes the elements in file order, checks which parts the roots reach, then fills the model with
// the roots and finally completes the property providers. Representations, appearances, property
// tables and PMI must be registered before this is called.
void ModelData_FileModel::ReadSceneGraph (ModelData_ModelParser& theParser, ModelData_Model& theModel,
                                          const PropertyProviders& theProviders)
{
    ModelData_ModelParser::SceneGraphRecords aRecords;
    IndexList aRoots;
    theParser.Parse (aRecords, aRoots);
    size_t                          aMissingNb = 0;
    std::unordered_map<int, size_t> aParts; //!< record index -> representations
    for (const std::shared_ptr<SceneGraphElement>& aRecord : aRecords) {
        if (!aRecord) {
            continue;
        }
        ModelData_SceneGraphElement anElement = MakeElement (*aRecord, aMissingNb);
        if (anElement.IsNull()) {
            continue;
        }
        // Registered after MakeElement and before the next record is made: later records can name
        // this element, while a record cannot find itself as its own child or target.
        myMap->Register (aRecord->Index, anElement);
        anElement.Impl()->SetGuid (aRecord->Guid);
        const SGEAttributes& anAttributes = aRecord->Attributes;
        // The last case needs no test of its own: a non-null element was made from a part, an
        // assembly or an instance.
        const Referrer       aReferrer    = { dynamic_cast<const Part*> (aRecord.get()) != nullptr       ? "part"
                                              : dynamic_cast<const Assembly*> (aRecord.get()) != nullptr ? "assembly"
                                                                                                          : "instance",
                                              aRecord->Index };
        anElement.SetAppearance (ObjectOf<ModelData_Appearance> (*myMap, anAttributes.Appearance, aReferrer));
        anElement.AddProperties (ObjectOf<ModelData_PropertyTable> (*myMap, anAttributes.Properties, aReferrer));
        anElement.AddPMI (ObjectOf<ModelData_PMITable> (*myMap, anAttributes.PMI, aReferrer));
        for (int anIndex : anAttributes.Layers) {
            const ModelData_Layer aLayer = ObjectOf<ModelData_Layer> (*myMap, anIndex, aReferrer);
            if (!aLayer.IsNull()) {
                anElement.AddToLayer (aLayer);
            }
        }
        myTableObjects[SceneGraphElements].push_back (anElement);
        if (const Part* aPart = dynamic_cast<const Part*> (aRecord.get())) {
            // The subscript creates the entry with 0, so a part without representations is listed
            // too and can be told as empty.
            size_t& aRepresentationNb = aParts[aRecord->Index];
            for (int anIndex : aPart->Representations) {
                // Counts the representations the part really received. MakeElement has resolved
                // the same indices, so negative ones add nothing here and are not counted as
                // missing a second time.
                aRepresentationNb += ObjectOf<ModelData_Representation> (*myMap, anIndex, aReferrer).IsNull() ? 0 : 1;
            }
        }
    }
    // Takes the roots before repeats are removed, which makes no difference to the walk.
    ModelData_FileModel_TellUnreached (aRecords, aRoots, aParts);
    // A root listed again would be a second copy of the model in its own
    // place, on the first: it is read once.
    {
        std::unordered_set<int> aListed;
        size_t                  aRepeatNb = 0;
        int                     aFirst    = -1;
        for (auto anIt = aRoots.begin(); anIt != aRoots.end();) {
            if (aListed.insert (*anIt).second) {
                ++anIt;
                continue;
            }
            // Keeps the first repeated index while counting every repeat. Roots 7, 4, 7, 7 become
            // 7, 4 with aFirst 7 and aRepeatNb 2. erase returns the position after the removed
            // root, so the iterator is not advanced again.
            aFirst = aRepeatNb++ == 0 ? *anIt : aFirst;
            anIt   = aRoots.erase (anIt);
        }
        if (aRepeatNb != 0) {
            VELTO_LOG_WARNING ("The native file lists root " << aFirst << " more than once in its scene graph (" << aRepeatNb
                                                             << " repeat(s) in all); each root is read once");
        }
    }
    for (int anIndex : aRoots) {
        // Roots are indices like any other reference: one that names a layer or no record at all
        // throws, while a negative one is counted as missing.
        const ModelData_SceneGraphElement aRoot = ObjectOf<ModelData_SceneGraphElement> (*myMap, anIndex, { "the list of roots", -1 });
        if (!aRoot.IsNull()) {
            theModel.AddRoot (aRoot);
        } else {
            ++aMissingNb;
        }
    }
    // A damaged index drops what it would place with no other trace.
    if (aMissingNb != 0) {
        VELTO_LOG_ERROR ("The native file is damaged: " << aMissingNb
                         << " reference(s) of its scene graph name no element or representation read before them; what they place is left out");
    }
    // The last step of the property tables read earlier: their providers refer to scene elements,
    // which are all in the map only now.
    for (const PropertyTable::ProviderRecord& aProvider : theProviders) {
        if (aProvider.first) {
            aProvider.first->SetRef (ObjectOf<ModelData_SceneGraphElement> (*myMap, aProvider.second, { "a property table's provider of element properties", -1 }));
        }
    }
}

// Completes the appearances long after they were handed to subshapes, vertex sets and elements.
// This relies on handles sharing one appearance object, so a texture added here is seen by all who
// hold it.
void ModelData_FileModel::ReadTextures (ModelData_ModelParser& theParser, ModelData_ModelParser::AppearanceRecords& theAppearances)
{
    ModelData_ModelParser::TextureRecords aRecords;
    theParser.Parse (aRecords);
    RegisterAll (aRecords, Textures);
    for (auto& aPair : theAppearances) {
        for (int anIndex : aPair.second.Textures) {
            // Accepts both kinds of texture. A negative index gives an empty handle and is
            // skipped, and the other textures are added in the order the appearance lists them.
            const ModelData_Texture aTexture = ObjectOf<ModelData_Texture> (*myMap, anIndex, { "appearance", aPair.second.Index });
            if (!aTexture.IsNull()) {
                aPair.first.Add (aTexture);
            }
        }
    }
}

void ModelData_FileModel::FinalizeImport (const ModelData_Model&, const Base_ReaderParameters&,
                                          const Base_ProgressStatus&) const
{
    // Eager conversion of every representation (unless delayed conversion is
    // asked for) comes with the reader finishing service of the scene graph;
    // until then the providers run on first access.
}

} // namespace internal
} // namespace velto

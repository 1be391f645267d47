/*
 * Walks a parsed FBX record tree once and fills an FBXBase_Model from it. Build runs the steps in
 * a fixed order: the header decides whether the file is read at all, objects are created under
 * their file ids, connections then look those ids up, and meshes are checked last because their
 * material lists come from the connected nodes. The helpers in FBXRM_SceneBuilderTools fetch
 * values, move arrays out of the records and word the log messages. ReadArrays is run before
 * Build, on the same tree, to list the arrays that need decoding, so its table and the reading
 * methods have to name the same records. Damage inside one object is logged and costs that object
 * some data, while an unusable version throws.
 */
#include <FBXRM_SceneBuilder.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Error.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayeredTexture.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

#include <cmath>
#include <initializer_list>
#include <numeric>
#include <unordered_map>

namespace velto {
namespace internal {

namespace FBXRM_SceneBuilderTools {

//! The child record's first value, or an empty value.
const FBXBase_Value& FirstValue (const FBXBase_Record& theRecord, const char* theName)
{
    // Static because a reference to it is returned: callers such as ReadModes keep references to
    // the text inside the result after the call has ended.
    static const FBXBase_Value THE_EMPTY;
    const FBXBase_Record*      aChild = theRecord.Find (theName);
    return aChild ? aChild->Value (0) : THE_EMPTY;
}

//! Moves a child's first value out as doubles; false when it has none or it is not a number array.
bool TakeDoubles (FBXBase_Record& theRecord, const char* theName, std::vector<double>& theOut)
{
    FBXBase_Record* aChild = theRecord.Find (theName);
    if (!aChild || aChild->Values().empty() || !aChild->Values().front().IsArray()) {
        return false;
    }
    return aChild->Values().front().TakeTo (theOut);
}

// The whole-number counterpart of TakeDoubles, with the same rule that false covers both an absent
// child and an unusable one. Callers to whom absence is acceptable therefore test Find first.
bool TakeInts (FBXBase_Record& theRecord, const char* theName, std::vector<int32_t>& theOut)
{
    FBXBase_Record* aChild = theRecord.Find (theName);
    if (!aChild || aChild->Values().empty() || !aChild->Values().front().IsArray()) {
        return false;
    }
    return aChild->Values().front().TakeTo (theOut);
}

//! The layer element of a kind whose index is 0, else the first one.
FBXBase_Record* Element (FBXBase_Record& theRecord, const char* theName)
{
    // With elements indexed 1, 2, 0 the third is returned; with 1, 2 the first is. ReadArrays and
    // ReadMesh both choose through this function, so the element whose arrays are listed for
    // decoding is the one that is read later.
    FBXBase_Record* aFirst = nullptr;
    for (FBXBase_Record& aChild : theRecord.Children()) {
        if (aChild.Name() == theName) {
            if (aChild.Value (0).AsInt() == 0) {
                return &aChild;
            }
            if (!aFirst) {
                aFirst = &aChild;
            }
        }
    }
    return aFirst;
}

//! Mapping and reference of an element record; false with a reason.
bool ReadModes (const FBXBase_Record& theRecord, FBXBase_LayerElement& theElement, std::string& theProblem)
{
    // Name and mapping are stored before the reference is tested, so on false the element is
    // partly filled and the caller has to remove it. Just the reference can make this function
    // fail; the mapping is set without a test here.
    theElement.SetName (FirstValue (theRecord, "Name").AsString());
    theElement.SetMappingMode (FBXBase_LayerElement::MappingOfText (FirstValue (theRecord, "MappingInformationType").AsString()));
    FBXBase_LayerElement::ReferenceMode aReference = FBXBase_LayerElement::eDirect;
    const std::string& aText = FirstValue (theRecord, "ReferenceInformationType").AsString();
    if (!FBXBase_LayerElement::ReferenceOfText (aText, aReference)) {
        theProblem = theRecord.Name() + " has the unknown reference \"" + aText + "\"";
        return false;
    }
    theElement.SetReferenceMode (aReference);
    return true;
}

//! Union-find over the nodes of a file: two nodes in one set belong to one tree.
class NodeForest
{
public:
    // Gives the node's index, adding it on first sight as a set of its own. A new node gets index
    // n when n nodes are known, and myParents grows with it, so the map and the vector keep the
    // same size.
    size_t Index (FBXBase_Node* theNode)
    {
        // emplace leaves an existing entry alone, so a known node keeps its old index and the
        // vector must grow just when the insertion took place.
        const auto anIt = myIndices.emplace (theNode, myParents.size());
        if (anIt.second) {
            myParents.push_back (myParents.size());
        }
        return anIt.first->second;
    }

    // Climbs to the index that is its own parent, which stands for the whole set. Two indices are
    // in one set exactly when Find gives the same result for both.
    size_t Find (size_t theIndex)
    {
        while (myParents[theIndex] != theIndex) {
            // Halves the path on the way up: with parents 0->1->2->3, Find (0) links 0 straight to
            // 2 and goes on from there. Later searches get shorter, and the representative does
            // not change.
            myParents[theIndex] = myParents[myParents[theIndex]];
            theIndex            = myParents[theIndex];
        }
        return theIndex;
    }

    // Hangs the representative of one set below that of the other. Joining the representatives and
    // not the indices themselves keeps all earlier members in the merged set.
    void Join (size_t theA, size_t theB) { myParents[Find (theA)] = Find (theB); }

private:
    // Maps a node to its position in myParents.
    std::unordered_map<FBXBase_Node*, size_t> myIndices;
    // The parent index of each entry; an entry equal to its own position is the representative of
    // its set.
    std::vector<size_t>                       myParents;
};

// For problems after which the object stays usable. The two texts are joined by a semicolon, so
// theProblem says what is wrong and theConsequence what is left out because of it.
void Warn (const FBXBase_Object& theObject, const std::string& theProblem, const char* theConsequence)
{
    VELTO_LOG_WARNING ("FBX: " << theObject.ClassName() << " " << theObject.Id() << " \"" << theObject.Name() << "\": "
                               << theProblem << "; " << theConsequence);
}

//! As Warn, for a problem that loses the object's polygons: an ERROR, so
//! that the run ends as one with losses rather than "Done.".
void Lose (const FBXBase_Object& theObject, const std::string& theProblem)
{
    VELTO_LOG_ERROR ("FBX: " << theObject.ClassName() << " " << theObject.Id() << " \"" << theObject.Name() << "\": "
                             << theProblem << "; its polygons are dropped");
}

} // namespace FBXRM_SceneBuilderTools

// Keeps a reference, so the model has to outlive the builder.
FBXRM_SceneBuilder::FBXRM_SceneBuilder (FBXBase_Model& theModel)
: myModel (theModel)
{}

// "Cube\x00\x01Model" and "Model::Cube" both give the name "Cube" and the class "Model"; note that
// the two forms put the parts in opposite order. A value with neither separator is all name, with
// an empty class.
void FBXRM_SceneBuilder::SplitName (const std::string& theValue, std::string& theClass, std::string& theName)
{
    // The length is passed because the separator begins with a zero byte, at which a plain C
    // string would already end.
    static const std::string THE_BINARY_SEPARATOR ("\x00\x01", 2);
    // The binary separator is looked for first, so that a binary name which itself contains "::"
    // is not cut: "a::b\x00\x01Model" gives the name "a::b".
    const size_t aBinary = theValue.find (THE_BINARY_SEPARATOR);
    if (aBinary != std::string::npos) {
        theName  = theValue.substr (0, aBinary);
        theClass = theValue.substr (aBinary + 2);
        return;
    }
    // The first "::" splits, so in text form "Model::a::b" gives the name "a::b".
    const size_t aText = theValue.find ("::");
    if (aText != std::string::npos) {
        theClass = theValue.substr (0, aText);
        theName  = theValue.substr (aText + 2);
        return;
    }
    theClass.clear();
    theName = theValue;
}

void FBXRM_SceneBuilder::ReadProperties (const FBXBase_Record* theBlock, FBXBase_PropertySet& theSet)
{
    // A missing block is normal, as callers pass the result of Find directly; the set is then left
    // as it was.
    if (!theBlock) {
        return;
    }
    for (const FBXBase_Record& aLine : theBlock->Children()) {
        // A property line needs its four leading values, the first of them a text; other lines are
        // skipped without a message.
        if (aLine.Name() != "P" || aLine.NbValues() < 4 || !aLine.Value (0).IsText()) {
            continue;
        }
        FBXBase_Property aProperty (aLine.Value (0).AsString(), aLine.Value (1).AsString(), aLine.Value (2).AsString(),
                                    aLine.Value (3).AsString());
        // Values from index 4 on are the property's data: P: "Lcl Translation", "Lcl Translation",
        // "", "A", 1, 2, 3 yields three values. A line with exactly four values gives a property
        // without data. Arrays and empty values are not carried over.
        for (size_t i = 4; i < aLine.NbValues(); ++i) {
            const FBXBase_Value& aValue = aLine.Value (i);
            if (!aValue.IsArray() && aValue.GetType() != FBXBase_Value::Empty) {
                aProperty.Values().push_back (aValue);
            }
        }
        theSet.Add (aProperty);
    }
}

namespace FBXRM_SceneBuilderTools {

//! The arrays ReadObjects takes: of the object records of a kind (and a
//! subclass, unless null), in the object itself or in the layer element
//! of a kind that Element chooses.
struct ReadArraysOf
{
    const char*                      myKind;
    // Null means that objects of the kind match whatever their subclass is.
    const char*                      mySubClass;
    // Null means that the arrays are direct children of the object record.
    const char*                      myElement;
    // An initializer_list refers to its elements without owning them. They last as long as the
    // table here because its rows are initialised in place at namespace scope; a row built inside
    // a function would not outlast that function.
    std::initializer_list<const char*> myNames;
};

// Mirrors the TakeInts and TakeDoubles calls in ReadMesh, ReadLine and the layered texture branch
// of ReadObjects. An array newly taken there needs its name here too, or it will not be among
// those listed for decoding.
const ReadArraysOf THE_READ_ARRAYS[] = {
    { "Geometry", "Mesh", nullptr, { "Vertices", "PolygonVertexIndex", "Edges" } },
    { "Geometry", "Mesh", "LayerElementNormal", { "Normals", "NormalsIndex" } },
    { "Geometry", "Mesh", "LayerElementUV", { "UV", "UVIndex" } },
    { "Geometry", "Mesh", "LayerElementMaterial", { "Materials" } },
    { "Geometry", "Line", nullptr, { "Points", "PointsIndex" } },
    { "LayeredTexture", nullptr, nullptr, { "BlendModes", "Alphas" } },
};

} // namespace FBXRM_SceneBuilderTools

std::vector<FBXBase_Record*> FBXRM_SceneBuilder::ReadArrays (FBXBase_Record& theRoot)
{
    // The pointers lead into theRoot, so they hold only while its records are neither moved nor
    // destroyed. The list has to be used before Build, which moves data out of the same tree.
    std::vector<FBXBase_Record*> aRecords;
    FBXBase_Record*              anObjects = theRoot.Find ("Objects");
    if (!anObjects) {
        return aRecords;
    }
    for (FBXBase_Record& anObject : anObjects->Children()) {
        // The same test as in ReadObjects: a record that is skipped there has no arrays worth
        // decoding.
        if (anObject.NbValues() < 2 || !anObject.Value (0).IsNumber()) {
            continue;
        }
        // A mesh matches several rows, one for its own arrays and one for each kind of layer
        // element, so the loop goes on after a match.
        for (const FBXRM_SceneBuilderTools::ReadArraysOf& aRead : FBXRM_SceneBuilderTools::THE_READ_ARRAYS) {
            if (anObject.Name() != aRead.myKind || (aRead.mySubClass && anObject.Value (2).AsString() != aRead.mySubClass)) {
                continue;
            }
            FBXBase_Record* anOwner = aRead.myElement ? FBXRM_SceneBuilderTools::Element (anObject, aRead.myElement) : &anObject;
            for (const char* aName : aRead.myNames) {
                // The owner is null when the object has no such layer element. Arrays that are
                // absent are left out of the list, so it holds no null pointers.
                if (FBXBase_Record* anArray = anOwner ? anOwner->Find (aName) : nullptr) {
                    aRecords.push_back (anArray);
                }
            }
        }
    }
    return aRecords;
}

void FBXRM_SceneBuilder::Build (FBXBase_Record& theRoot, unsigned int theBinaryVersion)
{
    // Comes first because it throws for files that are not read, before any object has been
    // created.
    ReadHeader (theRoot, theBinaryVersion);
    ReadGlobalSettings (theRoot.Find ("GlobalSettings"));
    ReadDefinitions (theRoot.Find ("Definitions"));
    ReadObjects (theRoot.Find ("Objects"));
    // Needs all objects to exist, since a link names its two ends by id and a link with an unknown
    // end is skipped.
    ReadConnections (theRoot.Find ("Connections"));
    // Has to follow the connections: material indices can be checked only once it is known which
    // node carries the mesh and which materials that node has.
    CheckMeshes();
}

void FBXRM_SceneBuilder::ReadHeader (const FBXBase_Record& theRoot, unsigned int theBinaryVersion)
{
    const FBXBase_Record* aHeader  = theRoot.Find ("FBXHeaderExtension");
    // The version word of a binary file is the fallback; an FBXVersion record in the header takes
    // precedence over it. A text file comes with 0 and so depends on that record.
    int64_t               aVersion = theBinaryVersion;
    if (aHeader && aHeader->Find ("FBXVersion")) {
        aVersion = FBXRM_SceneBuilderTools::FirstValue (*aHeader, "FBXVersion").AsInt();
    }
    if (aVersion == 0) {
        throw FBXBase_Error ("FBX: the file names no FBX version (not an FBX file?)");
    }
    // 7400 passes, 6100 throws. Both throws happen before the model is touched.
    if (aVersion < 7000) {
        throw FBXBase_Error ("FBX: files of version " + std::to_string (aVersion) + " are not read (7000 and later are)");
    }
    // Limited before the cast so that a huge 64-bit number in the file cannot wrap round in an
    // int.
    myModel.SetFileVersion (static_cast<int> (std::min<int64_t> (aVersion, 1000000)));
    if (!aHeader) {
        return;
    }
    std::string aCreator = FBXRM_SceneBuilderTools::FirstValue (*aHeader, "Creator").AsString();
    // The creator may stand in the header or at the top level of the file; the header's is
    // preferred if it is not empty.
    if (aCreator.empty()) {
        aCreator = FBXRM_SceneBuilderTools::FirstValue (theRoot, "Creator").AsString();
    }
    myModel.SetCreator (aCreator);
    if (const FBXBase_Record* aStamp = aHeader->Find ("CreationTimeStamp")) {
        FBXBase_TimeStamp aTime;
        // Reads one part of the time stamp. A missing part keeps the default of FBXBase_TimeStamp,
        // and a present one is limited to +-1000000 so that it fits an int: 2024 stays 2024,
        // 5000000000 becomes 1000000. Whether it is a real month or hour is not tested.
        const auto aField = [aStamp] (const char* theName, int theDefault) {
            const FBXBase_Record* aChild = aStamp->Find (theName);
            return aChild ? static_cast<int> (std::max<int64_t> (std::min<int64_t> (aChild->Value (0).AsInt(), 1000000), -1000000))
                          : theDefault;
        };
        aTime.myYear        = aField ("Year", aTime.myYear);
        aTime.myMonth       = aField ("Month", aTime.myMonth);
        aTime.myDay         = aField ("Day", aTime.myDay);
        aTime.myHour        = aField ("Hour", aTime.myHour);
        aTime.myMinute      = aField ("Minute", aTime.myMinute);
        aTime.mySecond      = aField ("Second", aTime.mySecond);
        aTime.myMillisecond = aField ("Millisecond", aTime.myMillisecond);
        myModel.SetCreationTime (aTime);
    }
    if (const FBXBase_Record* anInfo = aHeader->Find ("SceneInfo")) {
        FBXBase_DocumentInfo& aDocument = *myModel.GetDocumentInfo();
        if (const FBXBase_Record* aMeta = anInfo->Find ("MetaData")) {
            aDocument.myTitle    = FBXRM_SceneBuilderTools::FirstValue (*aMeta, "Title").AsString();
            aDocument.mySubject  = FBXRM_SceneBuilderTools::FirstValue (*aMeta, "Subject").AsString();
            aDocument.myAuthor   = FBXRM_SceneBuilderTools::FirstValue (*aMeta, "Author").AsString();
            aDocument.myKeywords = FBXRM_SceneBuilderTools::FirstValue (*aMeta, "Keywords").AsString();
            aDocument.myRevision = FBXRM_SceneBuilderTools::FirstValue (*aMeta, "Revision").AsString();
            aDocument.myComment  = FBXRM_SceneBuilderTools::FirstValue (*aMeta, "Comment").AsString();
        }
        ReadProperties (anInfo->Find ("Properties70"), aDocument.Properties());
    }
}

void FBXRM_SceneBuilder::ReadGlobalSettings (const FBXBase_Record* theBlock)
{
    FBXBase_GlobalSettings& aSettings = myModel.GlobalSettings();
    // Emptied before the block is looked at, so that the properties the model held earlier do not
    // mix with the file's, even when the file has no such block.
    aSettings.Properties()            = FBXBase_PropertySet();
    if (!theBlock) {
        return;
    }
    ReadProperties (theBlock->Find ("Properties70"), aSettings.Properties());
    // Tested after all properties are in, because the axis system is judged as a whole and not
    // line by line.
    if (!aSettings.GetAxisSystem().IsValid()) {
        VELTO_LOG_WARNING ("FBX: the global settings name an invalid axis system; Y up, right-handed is taken");
        aSettings.SetAxisSystem (FBXBase_AxisSystem::YUpRightHanded());
    }
    for (const char* aName : { "UnitScaleFactor", "OriginalUnitScaleFactor" }) {
        const FBXBase_Property* aUnit = aSettings.Properties().Find (aName);
        // Written as a negated "greater than zero" so that NaN is caught as well: each comparison
        // with NaN is false, whereas "<= 0" would let it through. 0, -1 and infinity are replaced
        // by 1 too; an absent factor is left absent.
        if (aUnit && !(aUnit->Double() > 0.0 && std::isfinite (aUnit->Double()))) {
            VELTO_LOG_WARNING ("FBX: the global settings' " << aName << " " << aUnit->Double() << " is not a length; 1 is taken");
            // Compared as a std::string, since == on two char pointers would compare addresses and
            // not text.
            if (std::string (aName) == "UnitScaleFactor") {
                aSettings.SetUnitScaleFactor (1.0);
            } else {
                aSettings.SetOriginalUnitScaleFactor (1.0);
            }
        }
    }
}

void FBXRM_SceneBuilder::ReadDefinitions (const FBXBase_Record* theBlock)
{
    if (!theBlock) {
        return;
    }
    // Each ObjectType may hold several PropertyTemplate records. Their properties are filed in the
    // model under the template's own name, not under that of the object type.
    for (const FBXBase_Record& aType : theBlock->Children()) {
        if (aType.Name() != "ObjectType") {
            continue;
        }
        for (const FBXBase_Record& aTemplate : aType.Children()) {
            if (aTemplate.Name() == "PropertyTemplate" && aTemplate.Value (0).IsText()) {
                ReadProperties (aTemplate.Find ("Properties70"), myModel.EditTemplate (aTemplate.Value (0).AsString()));
            }
        }
    }
}

// Creates one scene object per supported record. Each branch leaves its object in anObject for the
// shared duplicate check and property reading at the end, except meshes and lines, whose own
// methods do both.
void FBXRM_SceneBuilder::ReadObjects (FBXBase_Record* theBlock)
{
    if (!theBlock) {
        return;
    }
    for (FBXBase_Record& aRecord : theBlock->Children()) {
        const std::string& aKind = aRecord.Name();
        // An object record starts with a numeric id and a name. The third value, the subclass, is
        // not required here.
        if (aRecord.NbValues() < 2 || !aRecord.Value (0).IsNumber()) {
            continue;
        }
        const int64_t anId = aRecord.Value (0).AsInt();
        std::string   aClass, aName;
        SplitName (aRecord.Value (1).AsString(), aClass, aName);
        const std::string& aSubClass = aRecord.Value (2).AsString();
        FBXBase_Object*    anObject  = nullptr;
        if (aKind == "Model") {
            FBXBase_Node* aNode = myModel.CreateNode (aName, anId);
            if (aNode) {
                aNode->SetSubClass (aSubClass);
                if (const FBXBase_Record* aShading = aRecord.Find ("Shading")) {
                    aNode->SetShading (aShading->Value (0).AsBool());
                }
                if (const FBXBase_Record* aCulling = aRecord.Find ("Culling")) {
                    aNode->SetCulling (aCulling->Value (0).AsString());
                }
            }
            anObject = aNode;
        } else if (aKind == "Geometry" && aSubClass == "Mesh") {
            // Leaves the loop step at once, because ReadMesh already reports a duplicate id and
            // reads the properties; falling through would warn about a null anObject.
            ReadMesh (aRecord, anId, aName);
            continue;
        } else if (aKind == "Geometry" && aSubClass == "Line") {
            ReadLine (aRecord, anId, aName);
            continue;
        } else if (aKind == "Geometry" || aKind == "NodeAttribute") {
            // Reached for geometries other than meshes and lines and for all node attributes. The
            // subclass text selects the type, and aKind is kept as the class name so that the two
            // sorts of record can still be told apart.
            FBXBase_NodeAttribute* anAttribute =
                myModel.CreateNodeAttribute (FBXBase_NodeAttribute::TypeOfSubClass (aSubClass), aName, anId);
            if (anAttribute) {
                anAttribute->SetSubClass (aSubClass);
                anAttribute->SetClassName (aKind);
                for (FBXBase_Record& aChild : aRecord.Children()) {
                    // Records that are not interpreted are kept with the attribute by moving them.
                    // Properties70 has to stay behind, as ReadProperties still looks for it in
                    // aRecord below.
                    if (aChild.Name() != "Properties70") {
                        anAttribute->ExtraRecords().push_back (std::move (aChild));
                    }
                }
            }
            anObject = anAttribute;
        } else if (aKind == "Material") {
            const std::string&       aModelText = FBXRM_SceneBuilderTools::FirstValue (aRecord, "ShadingModel").AsString();
            FBXBase_SurfaceMaterial* aMaterial  = myModel.CreateMaterial (FBXBase_SurfaceMaterial::Other, aName, anId);
            if (aMaterial) {
                // A material without a shading model, or with an empty one, gets the text
                // "unknown".
                aMaterial->SetShadingModelText (aModelText.empty() ? std::string ("unknown") : aModelText);
                aMaterial->SetSubClass (aSubClass);
                aMaterial->SetMultiLayer (static_cast<int> (FBXRM_SceneBuilderTools::FirstValue (aRecord, "MultiLayer").AsInt()));
            }
            anObject = aMaterial;
        } else if (aKind == "Texture") {
            FBXBase_FileTexture* aTexture = myModel.CreateFileTexture (aName, anId);
            if (aTexture) {
                aTexture->SetSubClass (aSubClass);
                std::string aFile = FBXRM_SceneBuilderTools::FirstValue (aRecord, "FileName").AsString();
                // The path is found under two spellings, "FileName" and "Filename"; the second
                // counts when the first is missing or empty.
                if (aFile.empty()) {
                    aFile = FBXRM_SceneBuilderTools::FirstValue (aRecord, "Filename").AsString();
                }
                aTexture->SetFileName (aFile);
                aTexture->SetRelativeFileName (FBXRM_SceneBuilderTools::FirstValue (aRecord, "RelativeFilename").AsString());
                aTexture->SetAlphaSource (
                    FBXBase_Texture::AlphaSourceOfText (FBXRM_SceneBuilderTools::FirstValue (aRecord, "Texture_Alpha_Source").AsString()));
            }
            anObject = aTexture;
        } else if (aKind == "LayeredTexture") {
            FBXBase_LayeredTexture* aTexture = myModel.CreateLayeredTexture (aName, anId);
            if (aTexture) {
                aTexture->SetSubClass (aSubClass);
                std::vector<int32_t> aModes;
                std::vector<double>  anAlphas;
                // The results are not tested: both arrays are optional, and a texture without them
                // simply gets empty lists.
                FBXRM_SceneBuilderTools::TakeInts (aRecord, "BlendModes", aModes);
                FBXRM_SceneBuilderTools::TakeDoubles (aRecord, "Alphas", anAlphas);
                aTexture->BlendModes().assign (aModes.begin(), aModes.end());
                aTexture->Alphas() = anAlphas;
            }
            anObject = aTexture;
        } else {
            // Records of other kinds create nothing, so their ids stay unknown and ReadConnections
            // passes over their links silently.
            continue;
        }
        // The create methods give null for an id already in use, so the first object with an id
        // wins and links to that id lead to it.
        if (!anObject) {
            VELTO_LOG_WARNING ("FBX: a second object has the id " << anId << "; \"" << aName << "\" is left out");
            continue;
        }
        ReadProperties (aRecord.Find ("Properties70"), anObject->Properties());
    }
}

// Works in two stages. Points, corners and edges come first, and a problem with them costs the
// mesh its polygons and ends the method. Then each layer element is read for itself, and a bad one
// is removed without harming the others. Whether indices and counts fit together is left to
// CheckMeshes.
void FBXRM_SceneBuilder::ReadMesh (FBXBase_Record& theRecord, int64_t theId, const std::string& theName)
{
    FBXBase_Mesh* aMesh = myModel.CreateMesh (theName, theId);
    if (!aMesh) {
        VELTO_LOG_WARNING ("FBX: a second object has the id " << theId << "; \"" << theName << "\" is left out");
        return;
    }
    ReadProperties (theRecord.Find ("Properties70"), aMesh->Properties());
    std::string aProblem;
    // Anything wrong below leaves the mesh without polygons: one bad part, not a failed file.
    const auto aFail = [&] (const std::string& theWhat) {
        if (aProblem.empty()) {
            aProblem = theWhat;
        }
    };

    std::vector<double>& aPoints = aMesh->ControlPointCoordinates();
    // Find separates an absent array, which is accepted and leaves the mesh without points, from
    // one that is present but unusable.
    if (theRecord.Find ("Vertices") && !FBXRM_SceneBuilderTools::TakeDoubles (theRecord, "Vertices", aPoints)) {
        aFail ("its vertices are not a number array");
    }
    if (aPoints.size() % 3 != 0) {
        aFail ("its vertex array does not hold whole points");
        // Cuts the rest of an incomplete point, 10 numbers becoming 9, because the points stay
        // with the mesh even though its polygons go.
        aPoints.resize (aPoints.size() - aPoints.size() % 3);
    }
    std::vector<int32_t> aCorners;
    if (theRecord.Find ("PolygonVertexIndex") && !FBXRM_SceneBuilderTools::TakeInts (theRecord, "PolygonVertexIndex", aCorners)) {
        aFail ("its polygon vertex indices are not whole numbers");
    }
    // The polygon starts are stored as int, so the corner count has to fit one before the casts
    // below.
    if (aCorners.size() > static_cast<size_t> (INT32_MAX)) {
        aFail ("it has too many polygon corners");
        aCorners.clear();
    }
    // Holds the first corner of each polygon and, at the end, the corner count. Corners 0, 1, 2,
    // -4, 4, 5, -7 become 0, 1, 2, 3, 4, 5, 6 with the starts 0, 4, 7: polygon i runs from start i
    // up to, but not including, start i + 1.
    std::vector<int> aStarts (1, 0);
    aStarts.reserve (aCorners.size() / 3 + 2);
    for (size_t i = 0; i < aCorners.size(); ++i) {
        if (aCorners[i] < 0) {
            // A negative index closes its polygon: the corner is its complement.
            aCorners[i] = ~aCorners[i];
            aStarts.push_back (static_cast<int> (i + 1));
        }
    }
    // Closes a last polygon whose final index is not negative: corners 0, 1, 2 give the starts 0,
    // 3. Without corners the only start, 0, equals the count, so no polygon arises.
    if (aStarts.back() != static_cast<int> (aCorners.size())) {
        aStarts.push_back (static_cast<int> (aCorners.size()));
    }
    aMesh->SetPolygons (std::move (aCorners), std::move (aStarts));
    std::vector<int32_t> anEdges;
    if (theRecord.Find ("Edges") && !FBXRM_SceneBuilderTools::TakeInts (theRecord, "Edges", anEdges)) {
        aFail ("its edges are not whole numbers");
    }
    aMesh->Edges() = std::move (anEdges);
    if (!aProblem.empty()) {
        FBXRM_SceneBuilderTools::Lose (*aMesh, aProblem);
        aMesh->ClearPolygons();
        return;
    }

    std::string anElementProblem;
    if (FBXBase_Record* aRecord = FBXRM_SceneBuilderTools::Element (theRecord, "LayerElementNormal")) {
        FBXBase_LayerElementNormal* anElement = aMesh->CreateElementNormal();
        std::vector<int32_t>        anIndices;
        // ReadModes stands first because it alone supplies a reason; if a later test fails, the
        // text is still empty and the general wording is used. The normals themselves must be
        // there in whole triples, whereas their index array may be absent but not unreadable.
        if (!FBXRM_SceneBuilderTools::ReadModes (*aRecord, *anElement, anElementProblem)
            || !FBXRM_SceneBuilderTools::TakeDoubles (*aRecord, "Normals", anElement->DirectArray())
            || anElement->DirectArray().size() % 3 != 0
            || (aRecord->Find ("NormalsIndex") && !FBXRM_SceneBuilderTools::TakeInts (*aRecord, "NormalsIndex", anIndices))) {
            FBXRM_SceneBuilderTools::Warn (*aMesh, anElementProblem.empty() ? "its normals are unreadable" : anElementProblem,
                                           "the normals are dropped");
            aMesh->RemoveElementNormal();
        } else {
            anElement->IndexArray() = std::move (anIndices);
        }
        // The text is shared by the three elements; a reason left in it would be reported for the
        // next one.
        anElementProblem.clear();
    }
    if (FBXBase_Record* aRecord = FBXRM_SceneBuilderTools::Element (theRecord, "LayerElementUV")) {
        FBXBase_LayerElementUV* anElement = aMesh->CreateElementUV (std::string());
        // As for the normals, but with two numbers to a texture coordinate.
        std::vector<int32_t>    anIndices;
        if (!FBXRM_SceneBuilderTools::ReadModes (*aRecord, *anElement, anElementProblem)
            || !FBXRM_SceneBuilderTools::TakeDoubles (*aRecord, "UV", anElement->DirectArray())
            || anElement->DirectArray().size() % 2 != 0
            || (aRecord->Find ("UVIndex") && !FBXRM_SceneBuilderTools::TakeInts (*aRecord, "UVIndex", anIndices))) {
            FBXRM_SceneBuilderTools::Warn (*aMesh, anElementProblem.empty() ? "its texture coordinates are unreadable" : anElementProblem,
                                           "the texture coordinates are dropped");
            aMesh->RemoveElementUV();
        } else {
            anElement->IndexArray() = std::move (anIndices);
        }
        anElementProblem.clear();
    }
    if (FBXBase_Record* aRecord = FBXRM_SceneBuilderTools::Element (theRecord, "LayerElementMaterial")) {
        FBXBase_LayerElementMaterial* anElement = aMesh->CreateElementMaterial();
        std::vector<int32_t>          anIndices;
        // The numbers in "Materials" are indices, so they go to the index array. The direct array,
        // which they point into, stays empty until CheckMeshes fills it from the node's materials.
        if (!FBXRM_SceneBuilderTools::ReadModes (*aRecord, *anElement, anElementProblem)
            || (aRecord->Find ("Materials") && !FBXRM_SceneBuilderTools::TakeInts (*aRecord, "Materials", anIndices))) {
            FBXRM_SceneBuilderTools::Warn (*aMesh, anElementProblem.empty() ? "its material indices are unreadable" : anElementProblem,
                                           "the material indices are dropped");
            aMesh->RemoveElementMaterial();
        } else {
            anElement->IndexArray() = std::move (anIndices);
        }
    }
}

// Like ReadMesh for a polyline, with one difference: an incomplete last point is cut off without
// counting as a problem itself. Only an index that then has no point makes the check fail.
void FBXRM_SceneBuilder::ReadLine (FBXBase_Record& theRecord, int64_t theId, const std::string& theName)
{
    FBXBase_Line* aLine = myModel.CreateLine (theName, theId);
    if (!aLine) {
        VELTO_LOG_WARNING ("FBX: a second object has the id " << theId << "; \"" << theName << "\" is left out");
        return;
    }
    ReadProperties (theRecord.Find ("Properties70"), aLine->Properties());
    std::vector<double>& aPoints = aLine->ControlPointCoordinates();
    std::vector<int32_t> anIndices;
    // Absent arrays are accepted. If the points are unreadable the indices are not even taken, so
    // the loop below has nothing to add.
    const bool           isRead =
        (!theRecord.Find ("Points") || FBXRM_SceneBuilderTools::TakeDoubles (theRecord, "Points", aPoints))
        && (!theRecord.Find ("PointsIndex") || FBXRM_SceneBuilderTools::TakeInts (theRecord, "PointsIndex", anIndices));
    if (aPoints.size() % 3 != 0) {
        aPoints.resize (aPoints.size() - aPoints.size() % 3);
    }
    for (const int32_t anIndex : anIndices) {
        // The same end mark as in polygons: indices 0, 1, -3 become the points 0, 1, 2, and the
        // last is passed on as closing its line.
        aLine->AddPointIndex (anIndex < 0 ? ~anIndex : anIndex, anIndex < 0);
    }
    std::string aProblem;
    // Check runs only when the arrays were read, so an empty reason stands for unreadable arrays.
    if (!isRead || !aLine->Check (aProblem)) {
        FBXRM_SceneBuilderTools::Warn (*aLine, aProblem.empty() ? "its points are unreadable" : aProblem,
                                       "its point indices are dropped");
        aLine->ClearIndices();
    }
}

// Links are handled in file order, which therefore decides which parent a node keeps and in what
// order attributes, materials and texture layers are added.
void FBXRM_SceneBuilder::ReadConnections (const FBXBase_Record* theBlock)
{
    if (!theBlock) {
        return;
    }
    FBXRM_SceneBuilderTools::NodeForest aForest;
    size_t                              aRefused = 0;
    for (const FBXBase_Record& aLink : theBlock->Children()) {
        if (aLink.Name() != "C" || aLink.NbValues() < 3) {
            continue;
        }
        const std::string& aType   = aLink.Value (0).AsString();
        FBXBase_Object*    aChild  = myModel.FindObject (aLink.Value (1).AsInt());
        FBXBase_Object*    aParent = myModel.FindObject (aLink.Value (2).AsInt());
        // Not worth a message: links to objects that ReadObjects leaves out end up here as well.
        if (!aChild || !aParent) {
            continue;
        }
        if (aType == "OP") {
            // An object-to-property link names the property of the parent in its fourth value.
            // Three values are enough to get this far, so the name may be missing, and the link is
            // then skipped.
            const std::string& aProperty = aLink.Value (3).AsString();
            if (!aProperty.empty()) {
                aParent->EditProperty (aProperty).ConnectSource (aChild);
            }
            continue;
        }
        if (aType != "OO") {
            continue;
        }
        const FBXBase_Object::Kind aChildKind  = aChild->GetKind();
        const FBXBase_Object::Kind aParentKind = aParent->GetKind();
        // The kinds are tested before each static_cast, which does no check of its own. Pairs that
        // match no branch are ignored.
        if (aChildKind == FBXBase_Object::NodeKind && aParentKind == FBXBase_Object::NodeKind) {
            FBXBase_Node* aChildNode  = static_cast<FBXBase_Node*> (aChild);
            FBXBase_Node* aParentNode = static_cast<FBXBase_Node*> (aParent);
            const size_t  aChildSet   = aForest.Index (aChildNode);
            const size_t  aParentSet  = aForest.Index (aParentNode);
            // The child is the top of its tree while it has no parent, so a
            // parent in the same tree is one of its descendants.
            if (aChildNode == myModel.RootNode() || aChildNode->Parent() || aForest.Find (aChildSet) == aForest.Find (aParentSet)) {
                ++aRefused;
                continue;
            }
            aParentNode->AppendChild (aChildNode);
            // Must accompany each AppendChild made here; a link missing from the forest would let
            // a later cycle go unnoticed.
            aForest.Join (aChildSet, aParentSet);
        } else if (aParentKind == FBXBase_Object::NodeKind
                   && (aChildKind == FBXBase_Object::MeshKind || aChildKind == FBXBase_Object::LineKind
                       || aChildKind == FBXBase_Object::AttributeKind)) {
            static_cast<FBXBase_Node*> (aParent)->AddNodeAttribute (static_cast<FBXBase_NodeAttribute*> (aChild));
        } else if (aParentKind == FBXBase_Object::NodeKind && aChildKind == FBXBase_Object::MaterialKind) {
            static_cast<FBXBase_Node*> (aParent)->AddMaterial (static_cast<FBXBase_SurfaceMaterial*> (aChild));
        } else if (aParentKind == FBXBase_Object::LayeredTextureKind
                   && (aChildKind == FBXBase_Object::FileTextureKind || aChildKind == FBXBase_Object::LayeredTextureKind)) {
            static_cast<FBXBase_LayeredTexture*> (aParent)->AddTexture (static_cast<FBXBase_Texture*> (aChild));
        }
    }
    if (aRefused != 0) {
        VELTO_LOG_WARNING ("FBX: " << aRefused << " node link(s) refused: each would give a node a second parent or close a "
                                      "cycle; every node keeps its first parent");
    }
}

// The check across objects that ReadMesh cannot make on its own. It depends on ReadConnections
// having run, and it is meant to run once for each file, as it appends to the materials' direct
// arrays.
void FBXRM_SceneBuilder::CheckMeshes()
{
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        FBXBase_Object* anObject = myModel.Object (i);
        if (anObject->GetKind() != FBXBase_Object::MeshKind) {
            continue;
        }
        FBXBase_Mesh* aMesh = static_cast<FBXBase_Mesh*> (anObject);
        std::string   aProblem;
        // Polygons come first: when they are dropped, the layer elements are not examined any
        // more.
        if (!aMesh->CheckPolygons (aProblem)) {
            FBXRM_SceneBuilderTools::Lose (*aMesh, aProblem);
            aMesh->ClearPolygons();
            continue;
        }
        // The element may be null, as the file had none or ReadMesh removed it. A misfit costs the
        // mesh this element alone.
        if (aMesh->GetElementNormal() && !aMesh->CheckElement (*aMesh->GetElementNormal(), aProblem)) {
            FBXRM_SceneBuilderTools::Warn (*aMesh, aProblem, "the normals are dropped");
            aMesh->RemoveElementNormal();
        }
        if (aMesh->GetElementUV() && !aMesh->CheckElement (*aMesh->GetElementUV(), aProblem)) {
            FBXRM_SceneBuilderTools::Warn (*aMesh, aProblem, "the texture coordinates are dropped");
            aMesh->RemoveElementUV();
        }
        if (FBXBase_LayerElementMaterial* aMaterials = aMesh->GetElementMaterial()) {
            // Files index the materials of the node carrying the mesh.
            if (aMesh->NodeCount() != 0) {
                const FBXBase_Node* aNode = aMesh->Node (0);
                for (int k = 0; k < aNode->GetMaterialCount(); ++k) {
                    aMaterials->DirectArray().push_back (aNode->GetMaterial (k));
                }
            }
            // Checked after the direct array is filled, since the indices are to be judged against
            // the materials really present.
            if (!aMesh->CheckElement (*aMaterials, aProblem)) {
                FBXRM_SceneBuilderTools::Warn (*aMesh, aProblem, "the material indices are dropped");
                aMesh->RemoveElementMaterial();
            }
        }
    }
}

} // namespace internal
} // namespace velto

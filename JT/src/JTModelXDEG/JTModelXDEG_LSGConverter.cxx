/*
 * Turns a JT scene graph into a model by mapping nodes to builder targets. For a node the walker
 * uses Map, which makes the target and its attributes, VisitEnter, which opens it and pushes one
 * entry of step bits, and VisitLeave, which undoes the steps of that entry. Meshes, B-reps and
 * external files are attached as providers instead of being decoded here. Flags for being inside a
 * part, a range LOD or an open representation decide what groups and shapes become. Elements, mesh
 * providers and PMI contexts that several nodes use are kept in the common context.
 */
#include <JTModelXDEG_LSGConverter.hxx>

#include <JTModelXDEG_AssemblyPMIContext.hxx>
#include <JTModelXDEG_BRepRepresentationAccumulator.hxx>
#include <JTModelXDEG_BRepRepresentationProvider.hxx>
#include <JTModelXDEG_LSGConverterContext.hxx>
#include <JTModelXDEG_PMIMetaDataConverter.hxx>
#include <JTModelXDEG_PMITableProvider.hxx>
#include <JTModelXDEG_PartPMIContext.hxx>
#include <JTModelXDEG_PolyRepresentationProvider.hxx>
#include <JTModelXDEG_PropertyMetaDataConverter.hxx>
#include <JTModelXDEG_PropertyTableConverter.hxx>
#include <JTModelXDEG_SceneGraphElementProvider.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphCombinedElementVisitor.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_BaseShapeNodeElement.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_TextureImageAttributeElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>

#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_CompositeElementTarget.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableHelper.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_SingleElementTarget.hxx>
#include <ModelData_Texture.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <ModelG_SGEBuilder.hxx>
#include <X3DTexturing_TextureHelper.hxx>

#include <Bnd_Box.hxx>
#include <gp_Mat.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! A box of six floats counts when one axis has extent (or a NaN).
bool JTModelXDEG_LSGConverter_HasBox (const BBoxF32& theBox)
{
    // A box from (0, 0, 0) to (0, 0, 5) counts, while one whose corners coincide does not.
    return !(theBox.Min.x == theBox.Max.x) || !(theBox.Min.y == theBox.Max.y) || !(theBox.Min.z == theBox.Max.z);
}

// Both corners are scaled in double precision: with a coefficient of 25.4 a coordinate of 2
// becomes 50.8.
ModelData_Box JTModelXDEG_LSGConverter_Box (const BBoxF32& theBox, double theCoef)
{
    return ModelData_Box (ModelData_Point (theBox.Min.x * theCoef, theBox.Min.y * theCoef, theBox.Min.z * theCoef),
                          ModelData_Point (theBox.Max.x * theCoef, theBox.Max.y * theCoef, theBox.Max.z * theCoef));
}

//! Writes what a part node's subtree converts to as bytes: the kind, name and
//! attributes of each node, and for a shape node the LOD segment it names
//! and its box. Part nodes of equal bytes make equal parts. Nodes that would
//! place other elements, or a shape without its segment (whose WARNING
//! names each node), make the part one of its own.
class JTModelXDEG_LSGConverter_PartContent : public JTDS_LSGGraphCombinedElementVisitor
{
public:
    // A part counts as shareable until a node rules it out; the flag is never set back to true.
    explicit JTModelXDEG_LSGConverter_PartContent (const JTDS_LSG& theLSG) : myLSG (theLSG), myIsShareable (true) {}

    bool IsShareable() const { return myIsShareable; }
    const std::string& Bytes() const { return myBytes; }

    // Copies the object's own bytes, so T has to be a plain value such as a number, a pointer or a
    // box of floats. Pointers compare by identity, which makes the bytes meaningful only within
    // one run.
    template <typename T>
    void Add (const T& theValue)
    {
        myBytes.append (reinterpret_cast<const char*> (&theValue), sizeof (theValue));
    }

    // Writes no length of its own, so callers put it in front. Otherwise "ab" followed by "c"
    // would give the same bytes as "a" followed by "bc".
    void AddText (const Base_UTF16String& theText)
    {
        myBytes.append (reinterpret_cast<const char*> (theText.Data()), sizeof (*theText.Data()) * theText.Length());
    }

    //! The node's attributes; a placement only with theWithPlacement (the
    //! part node's own goes on its instance).
    void AddAttributes (const JTE_BaseNodeElement& theNode, bool theWithPlacement)
    {
        // The attributes are collected first because their number, written ahead of them, is known
        // only after placements are filtered out. They are compared by address: two nodes match
        // when they refer to the same attribute elements, not to equal copies.
        std::vector<const void*> anAttributes;
        for (const JTBase_ElementRef& anAttribute : theNode.Attributes) {
            if (theWithPlacement || !dynamic_cast<const JTE_GeometricTransformAttributeElement*> (anAttribute.get())) {
                anAttributes.push_back (anAttribute.get());
            }
        }
        Add (anAttributes.size());
        for (const void* anAttribute : anAttributes) {
            Add (anAttribute);
        }
    }

    bool VisitEnter (const JTE_BaseNodeElement& theNode) override
    {
        // Once the part is ruled out the rest of the subtree is skipped and the bytes stay
        // incomplete, so IsShareable() must be checked before Bytes() is used.
        if (!myIsShareable) {
            return false;
        }
        const Standard_Type* aType = theNode.DynamicType().get();
        if (aType == STANDARD_TYPE (JTE_InstanceNodeElement) || aType == STANDARD_TYPE (JTE_PartNodeElement)
            || aType == STANDARD_TYPE (JTE_PartitionNodeElement)) {
            myIsShareable = false;
            return false;
        }
        // There is one type descriptor per class, so its address serves as the node's kind.
        Add (static_cast<const void*> (aType));
        TCollection_ExtendedString aName;
        myLSG.FindName (&theNode, aName, true);
        Add (aName.Length());
        myBytes.append (reinterpret_cast<const char*> (aName.ToExtString()), sizeof (Standard_ExtCharacter) * static_cast<size_t> (aName.Length()));
        AddAttributes (theNode, true);
        if (const JTE_BaseShapeNodeElement* aShape = dynamic_cast<const JTE_BaseShapeNodeElement*> (&theNode)) {
            const JTBase_DataSegment* aSegment = nullptr;
            if (!aShape->FindLOD (myLSG, aSegment) || !aSegment || !aSegment->IsKind (STANDARD_TYPE (JTDS_ShapeLODSegment))) {
                myIsShareable = false;
                return false;
            }
            // The segment's address stands for the mesh, which is therefore never decoded for the
            // comparison.
            Add (static_cast<const void*> (aSegment));
            Add (aShape->UntransformedBox);
        }
        return true;
    }

    // Marks the end of a node, so that nesting shows in the bytes: A with a child B gives "A B )
    // )", while A followed by a sibling B gives "A ) B )".
    void VisitLeave (const JTE_BaseNodeElement&) override { myBytes.push_back (')'); }
    void operator() (const JTE_BaseAttributeData&) override {}
    void operator() (const JTE_BaseLightData&) override {}

private:
    const JTDS_LSG& myLSG;
    std::string     myBytes;
    bool            myIsShareable;
};

//! Appends a property table to the bytes of a part's content: each
//! property's kind, name and value.
class JTModelXDEG_LSGConverter_PropertyBytes : public ModelData_PropertyTable::Visitor
{
public:
    explicit JTModelXDEG_LSGConverter_PropertyBytes (JTModelXDEG_LSGConverter_PartContent& theContent) : myContent (theContent) {}

    // The kind letter separates equal values of different types, such as an int 1 and a long 1 of
    // the same name. Values are compared bit by bit, so 0.0 and -0.0 count as different.
    void operator() (const Base_UTF16String& theName, int theValue) override { Add ('i', theName, theValue); }
    void operator() (const Base_UTF16String& theName, long theValue) override { Add ('l', theName, theValue); }
    void operator() (const Base_UTF16String& theName, float theValue) override { Add ('f', theName, theValue); }
    void operator() (const Base_UTF16String& theName, double theValue) override { Add ('d', theName, theValue); }
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override { Add ('t', theName, theValue.myValue); }
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override
    {
        Add ('s', theName, theValue.Length());
        myContent.AddText (theValue);
    }
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override
    {
        Add ('p', theName, theValue.X());
        myContent.Add (theValue.Y());
        myContent.Add (theValue.Z());
    }
    // A box becomes two point records under the same name, the lower corner first.
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override
    {
        (*this) (theName, theValue.MinCorner());
        (*this) (theName, theValue.MaxCorner());
    }

private:
    // The length goes before the name, so the end of a name cannot be mistaken for the start of
    // its value.
    template <typename T>
    void Add (char theKind, const Base_UTF16String& theName, const T& theValue)
    {
        myContent.Add (theKind);
        myContent.Add (theName.Length());
        myContent.AddText (theName);
        myContent.Add (theValue);
    }

private:
    JTModelXDEG_LSGConverter_PartContent& myContent;
};

const char* const JTModelXDEG_LSGConverter_NodeInPart = "Incompliant JT file structure: a node owned by a part node. Skipped";

} // namespace

// ContextData and Context ---------------------------------------------------------

JTModelXDEG_LSGConverter::ContextData::ContextData (const JTE_BaseNodeElement&              theNode,
                                                     const TCollection_ExtendedString&       theName,
                                                     const gp_Trsf&                          theTransformation,
                                                     const std::shared_ptr<const FileChain>& theChain)
    : Name (theName),
      Transformation (theTransformation),
      IsPartition (dynamic_cast<const JTE_PartitionNodeElement*> (&theNode) != nullptr),
      Chain (theChain)
{}

// Gives the innermost node's data, else the base, else a shared empty record. The result refers to
// stored data, so use or copy it before the next Push or Pop.
const JTModelXDEG_LSGConverter::ContextData& JTModelXDEG_LSGConverter::Context::Data() const
{
    static const ContextData THE_EMPTY;
    if (!myStack.empty()) {
        return myStack.back();
    }
    return myHasBase ? myBase : THE_EMPTY;
}

void JTModelXDEG_LSGConverter::Context::Push (const JTE_BaseNodeElement&        theNode,
                                              const TCollection_ExtendedString& theName,
                                              const gp_Trsf&                    theTransformation)
{
    const bool                        isEmpty       = IsEmpty();
    const ContextData&                aParent       = Data();
    const TCollection_ExtendedString& aParentName   = aParent.Name;
    const bool                        isPartition   = dynamic_cast<const JTE_PartitionNodeElement*> (&theNode) != nullptr;
    const bool                        isInPartition = !isEmpty && aParent.IsPartition;
    TCollection_ExtendedString        aName;
    // The name grows into a path: "B" below "A" gives "A/B". An unnamed node, or a partition
    // directly below a partition, keeps the parent's path.
    if (theName.IsEmpty() || (isInPartition && isPartition)) {
        aName = aParentName;
    } else if (aParentName.IsEmpty()) {
        aName = theName;
    } else {
        aName = aParentName + "/" + theName;
    }
    gp_Trsf aTransformation = theTransformation;
    if (isInPartition && !Algo_Transform::IsIdentity (aParent.Transformation)) {
        aTransformation = theTransformation * aParent.Transformation;
    }
    // The chain of files is handed down unchanged, because it grows only when another file is
    // opened.
    myStack.emplace_back (theNode, aName, aTransformation, aParent.Chain);
}

void JTModelXDEG_LSGConverter::Context::Pop()
{
    if (!myStack.empty()) {
        myStack.pop_back();
    }
}

// The base lies outside the stack, so no number of Pop calls can remove it.
void JTModelXDEG_LSGConverter::Context::SetBase (const ContextData& theData)
{
    myBase    = theData;
    myHasBase = true;
}

// Construction --------------------------------------------------------------------

JTModelXDEG_LSGConverter::JTModelXDEG_LSGConverter (const TCollection_ExtendedString&   theDirectory,
                                                    const FactoryPtr&                   theFactory,
                                                    const ModelData_Model&              theModel,
                                                    const JT_ReaderParameters&          theParameters,
                                                    double                              theUnitCoef,
                                                    const std::shared_ptr<Base_RWInfo>& theInfo,
                                                    const std::string&                  theFile)
    : myModel (theModel),
      myIsModelLevel (true),
      myFilled (nullptr),
      myContext (std::make_shared<JTModelXDEG_LSGConverterContext> (theDirectory, theFactory, theParameters, theInfo, theUnitCoef,
                                                                    theModel.Impl())),
      myBuilder (std::make_shared<ModelG_ModelBuilder> (theModel)),
      myUnitCoef (theUnitCoef),
      myIsInsidePart (false),
      myIsInsideRangeLOD (false),
      myIsRepGroupOpen (false)
{
    // The chain starts with the first file, when its path is given, so that an external file which
    // names it again is recognised as a cycle.
    std::shared_ptr<FileChain> aChain = std::make_shared<FileChain>();
    aChain->Directory                 = theDirectory;
    if (!theFile.empty()) {
        aChain->Files.push_back (theFile);
    }
    myChain = aChain;
    ContextData aBase;
    aBase.Chain = myChain;
    // an empty context still carries the chain of files
    myNodeContext.SetBase (aBase);
}

// Fills one existing element from an external file. It shares the context with the converter that
// met the file, and takes the chain and the starting name from theData. The element's
// implementation is remembered in myFilled so that ShareEqualPart leaves that element alone.
JTModelXDEG_LSGConverter::JTModelXDEG_LSGConverter (const ModelData_SceneGraphElement&                      theElement,
                                                    const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext,
                                                    const ContextData&                                      theData,
                                                    double                                                  theUnitCoef)
    : myIsModelLevel (false),
      myFilled (theElement.Impl()),
      myContext (theContext),
      myBuilder (std::make_shared<ModelG_SGEBuilder> (theElement, theContext->AppRep())),
      myUnitCoef (theUnitCoef),
      myChain (theData.Chain),
      myIsInsidePart (false),
      myIsInsideRangeLOD (false),
      myIsRepGroupOpen (false)
{
    myNodeContext.SetBase (theData);
}

JTModelXDEG_LSGConverter::~JTModelXDEG_LSGConverter() {}

double JTModelXDEG_LSGConverter::CurrentUnitCoef() const
{
    return myUnitCoef;
}

ModelData_AppearanceRepository& JTModelXDEG_LSGConverter::AppRep() const
{
    return myContext->AppRep();
}

const JT_ReaderParameters& JTModelXDEG_LSGConverter::Param() const
{
    return myContext->Parameters();
}

const std::shared_ptr<Base_RWInfo>& JTModelXDEG_LSGConverter::Info() const
{
    return myContext->Info();
}

// A target that holds no scene graph element, such as a polygonal representation, gives a null
// element.
ModelData_SceneGraphElement JTModelXDEG_LSGConverter::Element (const Target& theTarget)
{
    const ModelData_ElementTarget* aTarget = dynamic_cast<const ModelData_ElementTarget*> (theTarget.get());
    return aTarget ? aTarget->Element() : ModelData_SceneGraphElement();
}

// Tells whether the builder has a part open at the moment. The methods that enter elements use it
// to refuse further elements below a part.
bool JTModelXDEG_LSGConverter::IsTopPart() const
{
    const ModelData_Part aPart = myBuilder->CurrentPart();
    return !aPart.IsNull() && aPart.TypeId() == ModelData_Part::GetTypeId();
}

// The target must be a non-null element target, because it is dereferenced without a check;
// callers test for null first.
void JTModelXDEG_LSGConverter::EnterTarget (const Target& theTarget, bool theIsFirst)
{
    const opencascade::handle<ModelData_ElementTarget> aTarget = opencascade::handle<ModelData_ElementTarget>::DownCast (theTarget);
    if (!theIsFirst) {
        // a placement met again gets an instance of its own: an instance
        // has one parent
        if (const ModelData_CompositeElementTarget* aComposite = dynamic_cast<const ModelData_CompositeElementTarget*> (aTarget.get())) {
            myBuilder->VisitEnterInstance (new ModelData_SingleElementTarget (aComposite->Instance()), false);
            return;
        }
    }
    // Instances have an entry call of their own in the builder. Both branches are closed by the
    // same VisitLeave() of the builder.
    if (aTarget->Element().TypeId() == ModelData_Instance::GetTypeId()) {
        myBuilder->VisitEnterInstance (aTarget, theIsFirst);
    } else {
        myBuilder->VisitEnter (aTarget, theIsFirst);
    }
}

// The LSG -------------------------------------------------------------------------

bool JTModelXDEG_LSGConverter::VisitEnter (const JTDS_LSG& theLSG)
{
    // TopLSG() refers to this stack, which holds plain pointers, so the graph must outlive the
    // walk.
    myLSGs.push_back (&theLSG);
    // Only the converter of the whole model takes a name from the root, and only if the model has
    // none yet. A converter that fills an external element leaves the model's name alone.
    if (myIsModelLevel && myModel.Name().IsEmpty() && !theLSG.Root().IsNull()) {
        TCollection_ExtendedString aName;
        if (theLSG.FindName (theLSG.Root().get(), aName, true) && !aName.IsEmpty()) {
            myModel.SetName (Base_UTF16String (aName));
        }
    }
    return true;
}

void JTModelXDEG_LSGConverter::VisitLeave (const JTDS_LSG&)
{
    if (!myLSGs.empty()) {
        myLSGs.pop_back();
    }
}

// Context of a node ---------------------------------------------------------------

void JTModelXDEG_LSGConverter::PushElement (const JTE_BaseNodeElement& theNode)
{
    // The name may stay empty; Context::Push then keeps the parent's path.
    TCollection_ExtendedString aName;
    TopLSG().FindName (&theNode, aName, true);
    gp_Trsf aTrsf;
    for (const JTBase_ElementRef& anAttribute : theNode.Attributes) {
        const JTE_GeometricTransformAttributeElement* aTransform = dynamic_cast<const JTE_GeometricTransformAttributeElement*> (anAttribute.get());
        if (!aTransform) {
            continue;
        }
        // entry i of the element holds element 15 - i of the row-vector
        // matrix m: m[4j + i] is row i, column j of the rotation
        const double* e = aTransform->Matrix;
        // With this reversed reading the translation m(12), m(13), m(14) comes from e[3], e[2],
        // e[1], and the first rotation entry m(0) from e[15].
        auto          m = [e] (int k) { return e[15 - k]; };
        const gp_Mat  aRotation (m (0), m (4), m (8), m (1), m (5), m (9), m (2), m (6), m (10));
        const gp_XYZ  aTranslation (m (12), m (13), m (14));
        // the scale (or mirror) the matrix implies stays in the placement
        if (!Algo_Transform::Convert (aRotation, aTranslation, 1.0, myUnitCoef, aTrsf, false)) {
            VELTO_LOG_WARNING ("Incompliant JT file structure: a transform that makes no placement. Ignored");
            aTrsf = gp_Trsf();
        }
        // Only the first transform attribute counts, even when it was rejected just above.
        break;
    }
    // Removes rounding noise from the scale: 1.0000004 becomes exactly 1, while 1.00001 is kept. A
    // mirror has a negative factor and is not touched.
    if (std::abs (aTrsf.ScaleFactor() - 1.0) < 1e-6) {
        aTrsf.SetScaleFactor (1.0);
    }
    myNodeContext.Push (theNode, aName, aTrsf);
}

void JTModelXDEG_LSGConverter::PopElement()
{
    myNodeContext.Pop();
}

// Uses the node's own name if there is one. Otherwise a node that the root partition contains
// takes the root's name, and if that is missing too the object keeps the name it had.
void JTModelXDEG_LSGConverter::MapName (const JTE_BaseNodeElement& theNode, ModelData_BaseObject& theObject) const
{
    if (theObject.IsNull()) {
        return;
    }
    const JTDS_LSG&            anLSG = TopLSG();
    TCollection_ExtendedString aName;
    if (anLSG.FindName (&theNode, aName, true)) {
        theObject.SetName (Base_UTF16String (aName));
        return;
    }
    const opencascade::handle<JTE_PartitionNodeElement> aRoot = anLSG.Root();
    if (!aRoot.IsNull() && aRoot.get() != &theNode
        && aRoot->Contains (JTBase_ElementRef (opencascade::handle<JTBase_Element> (const_cast<JTE_BaseNodeElement*> (&theNode))))
        && anLSG.FindName (aRoot.get(), aName, true)) {
        theObject.SetName (Base_UTF16String (aName));
    }
}

// Gives an element target the placement, appearance, name, properties and PMI of its node. The
// target is handed back through the reference, so callers must go on with theTarget and not with a
// handle taken before the call.
void JTModelXDEG_LSGConverter::MapAttributes (const JTE_BaseNodeElement& theNode, opencascade::handle<ModelData_HBaseObject>& theTarget)
{
    opencascade::handle<ModelData_ElementTarget> aTarget = opencascade::handle<ModelData_ElementTarget>::DownCast (theTarget);
    if (aTarget.IsNull()) {
        return;
    }
    // The node is pushed only to work out its placement and is popped again below. VisitEnter
    // pushes it anew for the time its children are walked.
    PushElement (theNode);
    const gp_Trsf& aTrsf = myNodeContext.Data().Transformation;
    if (!Algo_Transform::IsIdentity (aTrsf)) {
        myBuilder->SetTransformation (aTarget, aTrsf);
    }
    const ModelData_Appearance anAppearance = ConvertAppearance (theNode);
    if (!anAppearance.IsNull()) {
        myBuilder->SetAppearance (aTarget, anAppearance);
    }
    // Properties and PMI go on the element itself, whereas placement and appearance are given to
    // the builder for the target.
    ModelData_SceneGraphElement anElement = aTarget->Element();
    MapProperties (theNode, anElement);
    // MapPMI also refreshes myLastPMIProviders, which Map of a part node reads right after this
    // method.
    if (Param().ReadPMI()) {
        MapPMI (theNode, anElement);
    }
    PopElement();
    theTarget = aTarget;
}

// Nodes ---------------------------------------------------------------------------

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_InstanceNodeElement& theNode)
{
    if (myIsInsidePart && !myIsInsideRangeLOD) {
        VELTO_LOG_WARNING (JTModelXDEG_LSGConverter_NodeInPart);
        return Target();
    }
    Target aTarget = myBuilder->CreateInstance (TCollection_ExtendedString());
    MapAttributes (theNode, aTarget);
    return aTarget;
}

// Opens an element and its node context together, and records both for VisitLeave. theSteps adds
// bits that only the calling node kind needs.
bool JTModelXDEG_LSGConverter::EnterElement (const JTE_BaseNodeElement& theNode, const Target& theTarget, bool theIsFirst, int theSteps)
{
    // nothing is connected below a part
    if (theTarget.IsNull() || IsTopPart()) {
        // An entry is pushed even when the node is refused, because VisitLeave takes one per node;
        // without it an outer node's steps would be undone too early.
        mySteps.push_back (0);
        return false;
    }
    EnterTarget (theTarget, theIsFirst);
    PushElement (theNode);
    mySteps.push_back (Step_Entered | Step_Pushed | theSteps);
    return true;
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_InstanceNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    return EnterElement (theNode, theTarget, theIsFirst, 0);
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::MapGroup (const JTE_GroupNodeElement& theNode)
{
    // Below a range LOD a group gathers meshes and becomes a polygonal representation of the part;
    // elsewhere it becomes an assembly.
    if (myIsInsideRangeLOD) {
        const opencascade::handle<ModelData_HBaseObject> aRep = ModelG_BaseBuilder::CreatePolyRepresentation();
        MapName (theNode, aRep->Object());
        return aRep;
    }
    if (myIsInsidePart) {
        VELTO_LOG_WARNING ("Incompliant JT file structure: a group node owned by a part node. Skipped");
        return Target();
    }
    Target aTarget = myBuilder->CreateAssembly (TCollection_ExtendedString());
    MapAttributes (theNode, aTarget);
    return aTarget;
}

bool JTModelXDEG_LSGConverter::EnterGroup (const JTE_GroupNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    if (myIsInsideRangeLOD) {
        // On a later visit the representation has its meshes already, so the children are not
        // walked again.
        if (!theIsFirst || theTarget.IsNull()) {
            mySteps.push_back (0);
            return false;
        }
        myBuilder->VisitEnterPolyRepresentation (theTarget);
        // Tells the shape nodes below that a representation is open, so that they add to it
        // instead of making their own.
        myIsRepGroupOpen = true;
        mySteps.push_back (Step_RepOpened);
        return true;
    }
    // A group directly inside a part got no target from MapGroup. Its children are still walked
    // with only the node context pushed, so that a range LOD below it is reached.
    int aSteps = 0;
    if (!myIsInsidePart) {
        if (theTarget.IsNull() || IsTopPart()) {
            mySteps.push_back (0);
            return false;
        }
        EnterTarget (theTarget, theIsFirst);
        aSteps |= Step_Entered;
    }
    PushElement (theNode);
    mySteps.push_back (aSteps | Step_Pushed);
    return true;
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_GroupNodeElement& theNode)
{
    return MapGroup (theNode);
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_MetaDataNodeElement& theNode)
{
    return MapGroup (theNode);
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_GroupNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    return EnterGroup (theNode, theTarget, theIsFirst);
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_MetaDataNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    return EnterGroup (theNode, theTarget, theIsFirst);
}

// A part with B-rep segments gets a provider that converts them when they are needed. A part
// without them has only meshes and may be merged with an equal one.
JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_PartNodeElement& theNode)
{
    if (myIsInsidePart || myIsInsideRangeLOD) {
        VELTO_LOG_WARNING (JTModelXDEG_LSGConverter_NodeInPart);
        return Target();
    }
    Target aTarget = myBuilder->CreatePart (TCollection_ExtendedString());
    MapAttributes (theNode, aTarget);
    // MapAttributes may have changed aTarget, so the element target is taken from it only now.
    opencascade::handle<ModelData_ElementTarget> anElementTarget = opencascade::handle<ModelData_ElementTarget>::DownCast (aTarget);
    if (anElementTarget.IsNull()) {
        return aTarget;
    }
    JTModelXDEG_BRepRepresentationAccumulator anAccumulator;
    theNode.ApplyBRepVisitor (TopLSG(), anAccumulator);
    if (anAccumulator.Segments().empty()) {
        return ShareEqualPart (theNode, aTarget);
    }
    const std::shared_ptr<JTModelXDEG_BRepRepresentationProvider> aProvider = std::make_shared<JTModelXDEG_BRepRepresentationProvider> (
        anAccumulator.Segments(), myNodeContext.Data().Name, Param(), Info(), AppRep());
    // Units are looked up for each part, because parts of one file can differ. Millimetres apply
    // when FindUnits leaves the value as it is.
    JTBase_Units aUnits = JTBase_Units_Millimeters;
    TopLSG().FindUnits (&theNode, aUnits);
    aProvider->UnitCoef() = JTBase_Tools::UnitCoef (aUnits);
    myBuilder->SetProvider (anElementTarget, std::static_pointer_cast<ModelData_BRepRepresentation::Provider> (aProvider));
    if (Param().ReadPMI()) {
        // The providers were left by MapPMI during MapAttributes above, so no other node may be
        // mapped in between. Setting the PMI context after the provider was attached works because
        // it is read only when Feed runs.
        MapPartPMIAssociations (theNode, myLastPMIProviders, anElementTarget->Element().PMI(), *aProvider);
    }
    return aTarget;
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::ShareEqualPart (const JTE_PartNodeElement& theNode, const Target& theTarget)
{
    // Part nodes whose meshes, names and appearances below are the same,
    // with the same properties and no PMI of their own, make one part,
    // converted and written once: the first node names it, the others name
    // their instances.
    // the element an external file fills is placed where the file is named,
    // not shared here
    const ModelData_SceneGraphElement anElement = Element (theTarget);
    // Excludes targets that are not parts, the element this converter was created to fill, and
    // parts with PMI of their own.
    if (anElement.IsNull() || anElement.TypeId() != ModelData_Part::GetTypeId() || anElement.Impl() == myFilled
        || !anElement.PMI().IsNull()) {
        return theTarget;
    }
    JTModelXDEG_LSGConverter_PartContent aContent (TopLSG());
    // The part node's own placement is left out, since equal parts at different places are just
    // what should be merged.
    aContent.AddAttributes (theNode, false);
    // The same segment read with another unit coefficient gives a part of another size, so the
    // coefficient belongs to the key.
    aContent.Add (CurrentUnitCoef());
    // properties still to be read from a meta data segment stay unread
    // until asked for: such a part is one of its own
    const ModelData_PropertyTable aProperties = anElement.Properties();
    if (ModelData_PropertyTableImpl* aTable = aProperties.IsNull() ? nullptr : aProperties.Impl()) {
        if (aTable->HasProviders()) {
            return theTarget;
        }
        JTModelXDEG_LSGConverter_PropertyBytes aBytes (aContent);
        aTable->Accept (aBytes, false);
    }
    // Separates the part node's own data from that of its children.
    aContent.Add ('|');
    theNode.AcceptChildren (aContent);
    if (!aContent.IsShareable()) {
        return theTarget;
    }
    // The whole byte string is the key, not a digest of it, so two different contents cannot be
    // taken for each other.
    const auto aFound = myPartsByContent.find (aContent.Bytes());
    if (aFound == myPartsByContent.end()) {
        // The type check at the top makes this cast valid. The first node keeps its own target and
        // lends its part to later ones.
        myPartsByContent.emplace (aContent.Bytes(), static_cast<const ModelData_Part&> (anElement));
        return theTarget;
    }
    const ModelData_Part& aPart = aFound->second;
    // A new instance of the known part replaces the target made for this node. It takes over that
    // target's placement, and its name where the two differ.
    opencascade::handle<ModelData_CompositeElementTarget> aPlacement = new ModelData_CompositeElementTarget (aPart);
    ModelData_Instance anInstance = aPlacement->Instance();
    // If "Bolt" and "Bolt-2" have equal contents, the part is called "Bolt" and the second node's
    // instance "Bolt-2".
    if (!(anElement.Name() == aPart.Name())) {
        anInstance.SetName (anElement.Name());
    }
    if (const ModelData_CompositeElementTarget* aComposite = dynamic_cast<const ModelData_CompositeElementTarget*> (theTarget.get())) {
        if (aComposite->Instance().HasTransformation()) {
            anInstance.SetTransformation (aComposite->Instance().Transformation());
        }
    }
    // VisitEnter checks this set to keep the children of such a node from being walked, which
    // would add their meshes to the shared part a second time.
    myPlacedAgain.insert (&theNode);
    return aPlacement;
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_PartNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    // a part placed again has its contents from the node it shares
    if (theIsFirst && myPlacedAgain.count (&theNode) != 0 && !IsTopPart()) {
        // The instance is opened and recorded so that VisitLeave closes it, while false keeps the
        // children out. Step_Part is left out because myIsInsidePart was not set here and must not
        // be cleared.
        EnterTarget (theTarget, theIsFirst);
        PushElement (theNode);
        mySteps.push_back (Step_Entered | Step_Pushed);
        return false;
    }
    const bool isEntered = EnterElement (theNode, theTarget, theIsFirst, Step_Part);
    // The flag is only ever raised here: a nested part that is refused must not clear it while the
    // outer part is open.
    myIsInsidePart       = myIsInsidePart || isEntered;
    return isEntered;
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_PartitionNodeElement& theNode)
{
    // The contents of a partition with children lie in this graph, so the children go to the
    // enclosing target and the partition has none.
    if (!theNode.Children.empty()) {
        return Target();
    }
    if (myIsInsidePart || myIsInsideRangeLOD) {
        VELTO_LOG_WARNING (JTModelXDEG_LSGConverter_NodeInPart);
        return Target();
    }
    // the root of a scene without nodes names its own file
    if (!myLSGs.empty() && TopLSG().Root().get() == &theNode) {
        return Target();
    }
    return MapExternalPartition (theNode);
}

// Makes an empty part or assembly for the named file and attaches a provider that reads the file
// later. A file known to the context gives its existing element again.
JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::MapExternalPartition (const JTE_PartitionNodeElement& theNode)
{
    const TCollection_ExtendedString& aFileName = theNode.FileName;
    if (aFileName.IsEmpty()) {
        VELTO_LOG_WARNING ("Incompliant JT file structure: a partition node without children names no file. Skipped");
        return Target();
    }
    TCollection_ExtendedString aRawName;
    TopLSG().FindName (&theNode, aRawName, false);
    TCollection_ExtendedString aName = aRawName;
    JTDS_LSG::RemoveSuffixFromName (aName);
    // The kind is taken from the raw name because the suffix that shows it has already been
    // removed from aName. The test works on UTF-16 units, as the string class stores them.
    const std::u16string aRaw (reinterpret_cast<const char16_t*> (aRawName.ToExtString()), static_cast<size_t> (aRawName.Length()));
    const bool           isPart = aRaw.rfind (u".part;") != std::u16string::npos;

    // the partition's own placement goes on the element's instance; its
    // subtree starts from a context without placement, so that nothing is
    // applied twice
    PushElement (theNode);
    // This has to be a copy, because PopElement removes the entry it comes from.
    ContextData aData    = myNodeContext.Data();
    const gp_Trsf aTrsf  = aData.Transformation;
    PopElement();
    aData.Transformation = gp_Trsf();

    std::string       aReason;
    const std::string aPath = JTModelXDEG_SceneGraphElementProvider::Resolve (aFileName, *myChain, myContext->Directory(), aReason);
    bool              isCycle = false;
    // Compares the resolved path with each file open above this node. A path that could not be
    // resolved is empty and never counts as a cycle.
    for (const std::string& aFile : myChain->Files) {
        isCycle = isCycle || (!aPath.empty() && aFile == aPath);
    }
    ModelData_SceneGraphElement anElement = isPart ? ModelData_SceneGraphElement (ModelData_Part (Base_UTF16String (aName)))
                                                   : ModelData_SceneGraphElement (ModelData_Assembly (Base_UTF16String (aName)));
    Target aTarget;
    if (isCycle) {
        VELTO_LOG_WARNING ("External JT file " << JTBase_Tools::ToUTF8 (aFileName) << " is already being converted above this node; left empty");
        aTarget = new ModelData_SingleElementTarget (anElement);
    } else {
        // An unresolved file is keyed by folder and name instead, so repeated references to one
        // missing file also share an element.
        const TCollection_ExtendedString aKey =
            aPath.empty() ? myChain->Directory + aFileName : TCollection_ExtendedString (aPath.c_str(), Standard_True);
        if (ModelData_SceneGraphElementImpl* anExisting = myContext->FindTarget (aKey)) {
            aTarget = new ModelData_SingleElementTarget (ModelData_SceneGraphElement (anExisting));
        } else {
            // The provider gets the data without placement together with the chain of files, from
            // which the next converter is set up.
            const std::shared_ptr<JTModelXDEG_SceneGraphElementProvider> aProvider =
                std::make_shared<JTModelXDEG_SceneGraphElementProvider> (aFileName, myContext, aData);
            aTarget = ModelG_BaseBuilder::CreateLateLoadedSGE (anElement, aProvider);
            // Recorded at once, before the file is read, so that the next node naming it finds
            // this element.
            myContext->EmplaceTarget (aKey, anElement.Impl());
        }
    }
    // The placement is set for this node's target after the lookup, so one shared element can
    // stand at a different place for each node that names it.
    if (!Algo_Transform::IsIdentity (aTrsf)) {
        opencascade::handle<ModelData_ElementTarget> anElementTarget = opencascade::handle<ModelData_ElementTarget>::DownCast (aTarget);
        myBuilder->SetTransformation (anElementTarget, aTrsf);
        aTarget = anElementTarget;
    }
    return aTarget;
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_PartitionNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    if (!theTarget.IsNull()) {
        return EnterElement (theNode, theTarget, theIsFirst, 0);
    }
    // Without a target the children are walked as if they stood in the enclosing element, and the
    // pushed context hands the partition's name on to them.
    PushElement (theNode);
    mySteps.push_back (Step_Pushed);
    return true;
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_RangeLODNodeElement&)
{
    return Target();
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_RangeLODNodeElement&, const Target&, bool)
{
    // The range LOD makes nothing itself. The flag turns groups below it into representations and
    // lets shape nodes through, until VisitLeave clears it.
    myIsInsideRangeLOD = true;
    mySteps.push_back (Step_RangeLOD);
    return true;
}

// Shape nodes ---------------------------------------------------------------------

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::MapPolygonalShapeNodeElement (const JTE_BaseShapeNodeElement& theNode)
{
    if (!myIsInsideRangeLOD) {
        VELTO_LOG_WARNING ("Incompliant JT file structure: a shape node not owned by a range LOD node. Skipped");
        return Target();
    }
    // A shape directly below the range LOD opens a representation for itself. myIsRepGroupOpen
    // stays false, which is how VisitLeave knows that the shape has to close it.
    if (!myIsRepGroupOpen) {
        VELTO_LOG_WARNING ("Incompliant JT file structure: a shape node not owned by a group node. Still processing");
        const opencascade::handle<ModelData_HBaseObject> aRep = ModelG_BaseBuilder::CreatePolyRepresentation();
        MapName (theNode, aRep->Object());
        myBuilder->VisitEnterPolyRepresentation (aRep);
    }
    const JTBase_DataSegment* aSegment = nullptr;
    if (!theNode.FindLOD (TopLSG(), aSegment) || !aSegment || !aSegment->IsKind (STANDARD_TYPE (JTDS_ShapeLODSegment))) {
        // the mesh lies in a segment of its own: without it the part is empty
        const TCollection_ExtendedString& aPath = myNodeContext.Data().Name;
        VELTO_LOG_WARNING ("Shape node " << theNode.ObjectId()
                                         << (aPath.IsEmpty() ? std::string() : std::string (" of '") + Base_UTF16String (aPath).ToUTF8().Data() + "'")
                                         << " names no shape LOD segment that the file holds; its mesh is missing");
        return Target();
    }
    // The mesh is not decoded here. The provider keeps the segment, appearance, options and unit
    // coefficient until the representation is asked for.
    const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> aProvider = std::make_shared<JTModelXDEG_PolyRepresentationProvider> (
        ConvertAppearance (theNode), opencascade::handle<JTDS_SingleElementSegment> (static_cast<const JTDS_SingleElementSegment*> (aSegment)),
        Param(), Info(), CurrentUnitCoef(), myNodeContext.Data().Name, theNode.VertexCountRange[0]);
    // shape nodes that name one segment in the same way show what it decodes to once
    const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> aShared = myContext->ShareProvider (aProvider);
    // Getting the same pointer back means that no equal provider was known. Otherwise a light
    // wrapper refers to the earlier one, and the provider made above is dropped.
    if (aShared == aProvider) {
        myBuilder->AddProvider (aProvider);
    } else {
        myBuilder->AddProvider (std::make_shared<JTModelXDEG_PolyRepresentationSharedProvider> (aShared));
    }
    if (!IsTopPart()) {
        return Target();
    }
    const ModelData_Part          aPart = myBuilder->CurrentPart();
    ModelData_BaseObject          aLast;
    // The iterator runs forward only, so the loop goes through to the last representation, the one
    // opened most recently. Returned as the target, it lets EnterShape find the provider again
    // when the node is visited anew.
    for (ModelData_Part::RepresentationIterator anIt (aPart); anIt.HasNext();) {
        aLast = anIt.Next();
    }
    if (Param().JTImpl().myComputeBoundingBox) {
        ExtendPartBox (theNode);
    }
    return aLast.IsNull() ? Target() : Target (new ModelData_HBaseObject (aLast));
}

// Widens the part's bounding box property by the box of one shape. Shapes reaching from 0 to 1 and
// from 2 to 3 along X leave a box from 0 to 3.
void JTModelXDEG_LSGConverter::ExtendPartBox (const JTE_BaseShapeNodeElement& theNode)
{
    if (!JTModelXDEG_LSGConverter_HasBox (theNode.UntransformedBox)) {
        return;
    }
    ModelData_Part aPart = myBuilder->CurrentPart();
    // The node's box is in file units, so it is scaled before it is joined with the stored box,
    // which was scaled when it was added.
    ModelData_Box  aBox  = JTModelXDEG_LSGConverter_Box (theNode.UntransformedBox, CurrentUnitCoef());
    ModelData_Box  anOld;
    if (ModelData_PropertyTableHelper::HasBoundingBoxProperty (aPart, anOld)) {
        aBox.Add (anOld);
    }
    ModelData_PropertyTable aTable = aPart.Properties();
    const bool              isNew  = aTable.IsNull();
    // The old box is removed first, so that the table keeps a single entry of this name. An
    // existing table is changed in place; only a new one still has to be attached to the part.
    if (!isNew) {
        aTable.Remove (ModelData_PropertyTable::BoundingBoxPropertyName());
    }
    aTable.Add (ModelData_PropertyTable::BoundingBoxPropertyName(), aBox);
    if (isNew) {
        aPart.AddProperties (aTable);
    }
}

// Adds a mesh again when a shape node is met once more, for instance because a second group lists
// it. On the first visit there is nothing to add, since Map has attached the provider already.
bool JTModelXDEG_LSGConverter::EnterShape (const JTE_BaseShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst, bool theIsShared)
{
    // a shape node met again shows the same segment through the provider
    // made at its first visit, decoded once
    if (!theIsFirst && theIsShared && myIsInsideRangeLOD && !theTarget.IsNull()) {
        if (!myIsRepGroupOpen) {
            const opencascade::handle<ModelData_HBaseObject> aRep = ModelG_BaseBuilder::CreatePolyRepresentation();
            MapName (theNode, aRep->Object());
            myBuilder->VisitEnterPolyRepresentation (aRep);
        }
        // The target is the representation of the first visit, whose providers are searched for
        // the one that shows this node's segment.
        const ModelData_BaseObject& anObject = theTarget->Object();
        if (!anObject.IsNull() && anObject.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
            const ModelData_PolyRepresentation& aRep  = static_cast<const ModelData_PolyRepresentation&> (anObject);
            const JTBase_DataSegment*           aLOD  = nullptr;
            theNode.FindLOD (TopLSG(), aLOD);
            ModelData_PolyRepresentationImpl* anImpl = aRep.Impl();
            for (const ModelData_PolyRepresentationImpl::ProviderPtr& aProvider : anImpl ? anImpl->Providers()
                                                                                         : ModelData_PolyRepresentationImpl::ProviderList()) {
                // A provider in the list is either a plain one or a wrapper. Wrappers are opened
                // here, so that the new wrapper refers to the plain provider directly and no chain
                // of wrappers builds up.
                std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> aPlain =
                    std::dynamic_pointer_cast<JTModelXDEG_PolyRepresentationProvider> (aProvider);
                if (!aPlain) {
                    if (const JTModelXDEG_PolyRepresentationSharedProvider* aShared =
                            dynamic_cast<const JTModelXDEG_PolyRepresentationSharedProvider*> (aProvider.get())) {
                        aPlain = aShared->Provider();
                    }
                }
                if (aPlain && aPlain->Segment().get() == aLOD) {
                    myBuilder->AddProvider (std::make_shared<JTModelXDEG_PolyRepresentationSharedProvider> (aPlain));
                    // One provider is enough for a visit; going on could add the same mesh twice.
                    break;
                }
            }
        }
    }
    mySteps.push_back (Step_Shape);
    return true;
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_PointSetShapeNodeElement& theNode)
{
    return MapPolygonalShapeNodeElement (theNode);
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_PolylineSetShapeNodeElement& theNode)
{
    return MapPolygonalShapeNodeElement (theNode);
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_TriStripSetShapeNodeElement& theNode)
{
    return MapPolygonalShapeNodeElement (theNode);
}

JTModelXDEG_LSGConverter::Target JTModelXDEG_LSGConverter::Map (const JTE_PrimitiveSetShapeNodeElement& theNode)
{
    return MapPolygonalShapeNodeElement (theNode);
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_PointSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    return EnterShape (theNode, theTarget, theIsFirst, true);
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_PolylineSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    return EnterShape (theNode, theTarget, theIsFirst, true);
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_TriStripSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    return EnterShape (theNode, theTarget, theIsFirst, true);
}

bool JTModelXDEG_LSGConverter::VisitEnter (const JTE_PrimitiveSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    // Primitive sets pass false, so a later visit adds no provider for them.
    return EnterShape (theNode, theTarget, theIsFirst, false);
}

// Leaving -------------------------------------------------------------------------

void JTModelXDEG_LSGConverter::VisitLeave()
{
    if (mySteps.empty()) {
        return;
    }
    // The bits say what the matching VisitEnter did; an entry of 0 stands for a refused node and
    // undoes nothing.
    const int aSteps = mySteps.back();
    mySteps.pop_back();
    // Step_RepOpened and Step_RangeLOD are each pushed alone, so nothing is left to undo after
    // either of them.
    if (aSteps & Step_RepOpened) {
        myBuilder->VisitLeavePolyRepresentation();
        myIsRepGroupOpen = false;
        return;
    }
    if (aSteps & Step_RangeLOD) {
        myIsInsideRangeLOD = false;
        return;
    }
    // An element sets Step_Entered and Step_Pushed together, while a partition with children or a
    // group inside a part sets only Step_Pushed and must not close anything in the builder.
    if (aSteps & Step_Entered) {
        myBuilder->VisitLeave();
    }
    if (aSteps & Step_Pushed) {
        PopElement();
    }
    // Only the part that raised the flag carries this bit, so a refused part inside it leaves the
    // flag set.
    if (aSteps & Step_Part) {
        myIsInsidePart = false;
    }
    if ((aSteps & Step_Shape) && myIsInsideRangeLOD && !myIsRepGroupOpen) {
        // a shape node straight below a range LOD closes its own
        // representation
        myBuilder->VisitLeavePolyRepresentation();
    }
}

// Appearance, properties and PMI --------------------------------------------------

ModelData_Appearance JTModelXDEG_LSGConverter::ConvertAppearance (const JTE_BaseNodeElement& theNode) const
{
    // Groups and meta data nodes get no appearance, whatever attributes they carry.
    if (theNode.TypeId() == JTE_GroupNodeElement::GetTypeId() || theNode.TypeId() == JTE_MetaDataNodeElement::GetTypeId()) {
        return ModelData_Appearance();
    }
    ModelData_Appearance anAppearance;
    for (const JTBase_ElementRef& anAttribute : theNode.Attributes) {
        const JTBase_Element* anElement = anAttribute.get();
        if (!anElement) {
            continue;
        }
        if (const JTE_MaterialAttributeElement* aMaterial = dynamic_cast<const JTE_MaterialAttributeElement*> (anElement)) {
            anAppearance.Set (aMaterial->Data.Material);
        } else if (const JTE_LinestyleAttributeElement* aStyle = dynamic_cast<const JTE_LinestyleAttributeElement*> (anElement)) {
            ModelData_LineProperties aLine;
            aLine.Type()             = JTE_LinestyleAttributeElement::Convert (aStyle->DataFlags);
            // The sign of the width is dropped, so -2 gives a factor of 2.
            aLine.WidthScaleFactor() = std::abs (aStyle->LineWidth);
            anAppearance.Set (aLine);
        } else if (const JTE_TextureImageAttributeElement* aTexture = dynamic_cast<const JTE_TextureImageAttributeElement*> (anElement)) {
            // An attribute without texture data gives a null texture, which is reported and
            // skipped below.
            ModelData_Texture aModelTexture = aTexture->TextureData ? aTexture->TextureData->Convert() : ModelData_Texture();
            if (!aModelTexture.IsNull() && aModelTexture.TypeId() == ModelData_FileTexture::GetTypeId()) {
                // a texture file is taken from the JT file's folder only
                ModelData_FileTexture& aFile   = static_cast<ModelData_FileTexture&> (aModelTexture);
                const std::string      aFolder = JTBase_Tools::ToUTF8 (myChain->Directory);
                // An empty folder stands for the current one, so it is passed as ".". An empty
                // result means that the file was refused; the node's other attributes are still
                // converted.
                const std::string      aPath   = X3DTexturing_TextureHelper::ConfinedPath (aFile.FilePath().ToUTF8().Data(), aFolder.empty() ? "." : aFolder);
                if (aPath.empty()) {
                    VELTO_LOG_WARNING ("Texture file " << aFile.FilePath() << " is not in the folder of the JT file; the texture is left out");
                    continue;
                }
                // From here on the texture carries the confined path instead of the one written in
                // the file.
                aFile.SetFilePath (Base_UTF16String (aPath.c_str()));
            }
            if (aModelTexture.IsNull()) {
                VELTO_LOG_WARNING ("Failed to convert texture attribute");
                continue;
            }
            anAppearance.Add (aModelTexture);
        }
    }
    // The element gets the appearance that the repository returns, not the local one. A null
    // appearance is not inserted.
    return anAppearance.IsNull() ? anAppearance : AppRep().Insert (anAppearance);
}

// Sets the name, then gathers properties from the graph's property table and from the meta data
// segments into one table, which is attached at the end.
void JTModelXDEG_LSGConverter::MapProperties (const JTE_BaseNodeElement& theNode, ModelData_SceneGraphElement& theElement) const
{
    ModelData_PropertyTable aTable;
    const double            aCoef = CurrentUnitCoef();
    MapName (theNode, theElement);
    const JTDS_LSG&                    anLSG = TopLSG();
    JTModelXDEG_PropertyTableConverter aConverter (anLSG, Param(), aCoef, aTable);
    anLSG.PropertyTable.Accept (theNode.ObjectId(), aConverter);
    JTModelXDEG_PropertyMetaDataConverter aMetaData (anLSG, Param(), aCoef, aTable);
    anLSG.ApplyToLateLoadedDataSegment (&theNode, aMetaData);
    // The root partition's box is a fallback for a node the root contains. It is used only if
    // boxes are asked for, bit 0 of the partition's flags is set, the box has extent and no box
    // property was read.
    const opencascade::handle<JTE_PartitionNodeElement> aRoot = anLSG.Root();
    if (Param().JTImpl().myComputeBoundingBox && !aRoot.IsNull() && aRoot.get() != &theNode
        && aRoot->Contains (JTBase_ElementRef (opencascade::handle<JTBase_Element> (const_cast<JTE_BaseNodeElement*> (&theNode))))
        && (aRoot->PartitionFlags & 1) != 0 && JTModelXDEG_LSGConverter_HasBox (aRoot->UntransformedBox)
        && !aTable.HasProperty (ModelData_PropertyTable::BoundingBoxPropertyName())) {
        aTable.Add (ModelData_PropertyTable::BoundingBoxPropertyName(), JTModelXDEG_LSGConverter_Box (aRoot->UntransformedBox, aCoef));
    }
    // The table stays null when nothing was added, and an element without properties then gets no
    // table.
    if (!aTable.IsNull()) {
        theElement.AddProperties (aTable);
    }
}

void JTModelXDEG_LSGConverter::MapPMI (const JTE_BaseNodeElement& theNode, ModelData_SceneGraphElement& theElement)
{
    ModelData_PMITable               aTable;
    JTModelXDEG_PMIMetaDataConverter aConverter (TopLSG(), Param(), CurrentUnitCoef(), aTable);
    TopLSG().ApplyToLateLoadedDataSegment (&theNode, aConverter);
    // Replaced for each node, also when the node has no PMI, so that a part never picks up the
    // providers of the node mapped before it.
    myLastPMIProviders = aConverter.Providers();
    if (aTable.IsNull()) {
        return;
    }
    theElement.AddPMI (aTable);
    std::shared_ptr<JTModelXDEG_PMITableProvider> aProvider;
    // Associations in an assembly's PMI are sorted into contexts that parts later look up by name.
    // A part's own associations are handled in MapPartPMIAssociations.
    if (theElement.TypeId() == ModelData_Assembly::GetTypeId() && HasPMIAssociations (myLastPMIProviders, aProvider)) {
        aProvider->PopulatePMIContextMap (theElement.PMI(), myContext);
    }
}

bool JTModelXDEG_LSGConverter::HasPMIAssociations (const std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> >& theProviders,
                                                   std::shared_ptr<JTModelXDEG_PMITableProvider>&                     theProvider)
{
    // The first provider with associations wins, and null entries are passed over. theProvider is
    // left unchanged when false is returned.
    for (const std::shared_ptr<JTModelXDEG_PMITableProvider>& aProvider : theProviders) {
        if (aProvider && aProvider->HasAssociations()) {
            theProvider = aProvider;
            return true;
        }
    }
    return false;
}

void JTModelXDEG_LSGConverter::MapPartPMIAssociations (const JTE_PartNodeElement&                                         theNode,
                                                       const std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> >& theProviders,
                                                       const ModelData_PMITable&                                          theTable,
                                                       JTModelXDEG_BRepRepresentationProvider&                            theProvider)
{
    TCollection_ExtendedString aName;
    TopLSG().FindName (&theNode, aName, true);
    // An unnamed part is looked up by the last piece of the current path. In "A/B/C" the last
    // slash is at position 4, so Split leaves "A/B/" in aPath and returns "C". A path without a
    // slash leaves the name empty.
    if (aName.IsEmpty() && !myNodeContext.IsEmpty()) {
        TCollection_ExtendedString aPath  = myNodeContext.Data().Name;
        const int                  aSlash = aPath.SearchFromEnd ("/");
        if (aSlash > 0) {
            aName = aPath.Split (aSlash);
        }
    }
    // Finds the context that an assembly's PMI prepared for a part of this name, if there is one.
    std::shared_ptr<JTModelXDEG_PartPMIContext>   aContext = myContext->FindPMIContext (aName);
    std::shared_ptr<JTModelXDEG_PMITableProvider> aTableProvider;
    // A part with associations of its own joins the context found, or creates one when there is
    // none.
    if (HasPMIAssociations (theProviders, aTableProvider)) {
        if (aContext) {
            aTableProvider->SetPMIContext (aContext);
            aContext->AddPartPMITable (theTable);
        } else {
            aContext = aTableProvider->CreatePMIContext (theTable);
        }
    }
    // A part without associations of its own still gets the context found by name, so that PMI of
    // an assembly can be attached to its sub-shapes.
    if (aContext) {
        theProvider.SetPMIContext (aContext);
    }
}

} // namespace internal
} // namespace velto

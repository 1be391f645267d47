/*
 * Expands PROTO instances as text. MakeProtoDriver cuts a declaration into pieces, body text at
 * even indexes and the names after IS at odd ones, and the constructor keeps the default values.
 * Paste reads the values of an instance, asks the context whether the expansion fits, joins the
 * pieces into one string and parses it under a definition container of its own. Parse collects the
 * nodes and wraps them into an appearance, a shape or a group, chosen by the first type name it
 * knows. A successful EnterInstance must be matched by LeaveInstance, and the outer definitions
 * must be put back after parsing.
 */
#include <VRMLRM_ProtoDriver.hxx>

#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_Grammar.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <X3DCore_X3DChildNode.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>
#include <X3DShape_X3DMaterialNode.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>

#include <cstdint>
#include <functional>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

//! What an instance's nodes are wrapped into.
enum VRMLRM_ProtoDriver_Kind
{
    // No known type name was met; the switch in Parse then falls to the group, as it does for
    // Child.
    VRMLRM_ProtoDriver_None       = -1,
    VRMLRM_ProtoDriver_ShapePart  = 0,
    VRMLRM_ProtoDriver_AppearancePart = 1,
    VRMLRM_ProtoDriver_Child      = 2
};

typedef std::unordered_map<Base_String::StringType, VRMLRM_ProtoDriver_Kind, VeltoHash<Base_String::StringType>,
                           VeltoEqual<Base_String::StringType>>
    VRMLRM_ProtoDriver_KindMap;

const VRMLRM_ProtoDriver_KindMap& VRMLRM_ProtoDriver_Kinds()
{
    // Built on the first call and shared afterwards. A type name that is not listed does not
    // settle the kind, so Parse goes on looking at the names after it.
    static const VRMLRM_ProtoDriver_KindMap THE_KINDS = {
        { "Appearance", VRMLRM_ProtoDriver_ShapePart },     { "Group", VRMLRM_ProtoDriver_Child },
        { "ImageTexture", VRMLRM_ProtoDriver_AppearancePart }, { "IndexedFaceSet", VRMLRM_ProtoDriver_ShapePart },
        { "IndexedLineSet", VRMLRM_ProtoDriver_ShapePart }, { "Material", VRMLRM_ProtoDriver_AppearancePart },
        { "PointSet", VRMLRM_ProtoDriver_ShapePart },       { "Shape", VRMLRM_ProtoDriver_Child },
        { "Transform", VRMLRM_ProtoDriver_Child },          { "Collision", VRMLRM_ProtoDriver_Child },
        { "Billboard", VRMLRM_ProtoDriver_Child },          { "Anchor", VRMLRM_ProtoDriver_Child },
        { "Switch", VRMLRM_ProtoDriver_Child },             { "Box", VRMLRM_ProtoDriver_ShapePart },
        { "Cone", VRMLRM_ProtoDriver_ShapePart },           { "Sphere", VRMLRM_ProtoDriver_ShapePart },
        { "Cylinder", VRMLRM_ProtoDriver_ShapePart },       { "LOD", VRMLRM_ProtoDriver_Child },
    };
    return THE_KINDS;
}

typedef std::pair<VRMLRM_Driver::NodeType, VRMLRM_EntitySignature> VRMLRM_ProtoDriver_Entry;

//! Registers a USE of theEntry for a slot of theOwner that theStore fills.
template <typename T, typename Owner>
void VRMLRM_ProtoDriver_Wait (VRMLRM_ParserContext&                                  theContext,
                              const VRMLRM_ProtoDriver_Entry&                        theEntry,
                              const opencascade::handle<Owner>&                      theOwner,
                              std::function<void (const opencascade::handle<T>&)> theStore)
{
    const VRMLRM_EntitySignature& aSignature = theEntry.second;
    // Only a USE with a name can be waited for. The callers come here for nodes of other kinds
    // too, and for those this does nothing.
    if (aSignature.Keyword() == "USE" && !aSignature.Name().empty()) {
        theContext.Definitions().AddPending (aSignature.Name(),
                                             std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<T>> (theOwner, std::move (theStore)),
                                             aSignature.At());
    }
}

VRMLRM_Driver::NodeType VRMLRM_ProtoDriver_Appearance (const std::vector<VRMLRM_ProtoDriver_Entry>& theEntries,
                                                       VRMLRM_ParserContext&                        theContext)
{
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    // The setters below capture this plain pointer, which keeps nothing alive, so the owning
    // handle is handed to the applier next to them.
    X3DShape_Appearance* const                      aSlot        = anAppearance.get();
    for (const VRMLRM_ProtoDriver_Entry& anEntry : theEntries) {
        const auto aMaterial = opencascade::handle<X3DShape_X3DMaterialNode>::DownCast (anEntry.first);
        const auto aTexture  = opencascade::handle<X3DTexturing_X3DTextureNode>::DownCast (anEntry.first);
        // A USE whose node is not known yet has a null handle, so the cast tells nothing about it;
        // the field name in the signature is then the only sign of which slot it belongs to.
        if (!aMaterial.IsNull() || anEntry.second.TypeName() == "material") {
            if (!aMaterial.IsNull()) {
                anAppearance->SetMaterial (aMaterial);
            }
            VRMLRM_ProtoDriver_Wait<X3DShape_X3DMaterialNode> (
                theContext, anEntry, anAppearance,
                [aSlot] (const opencascade::handle<X3DShape_X3DMaterialNode>& theValue) { aSlot->SetMaterial (theValue); });
        } else if (!aTexture.IsNull() || anEntry.second.TypeName() == "texture") {
            if (!aTexture.IsNull()) {
                anAppearance->SetTexture (aTexture);
            }
            VRMLRM_ProtoDriver_Wait<X3DTexturing_X3DTextureNode> (
                theContext, anEntry, anAppearance,
                [aSlot] (const opencascade::handle<X3DTexturing_X3DTextureNode>& theValue) { aSlot->SetTexture (theValue); });
        }
    }
    // The reference count lives in the object itself, so a handle made from the raw pointer shares
    // it with anAppearance and the node outlives this function.
    return VRMLRM_Driver::NodeType (anAppearance.get());
}

VRMLRM_Driver::NodeType VRMLRM_ProtoDriver_Shape (const std::vector<VRMLRM_ProtoDriver_Entry>& theEntries,
                                                  VRMLRM_ParserContext&                        theContext)
{
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    X3DShape_Shape* const                      aSlot  = aShape.get();
    for (const VRMLRM_ProtoDriver_Entry& anEntry : theEntries) {
        // A node already read must be an X3DShape_Appearance to be stored here, while a USE filled
        // in later may bring any X3DShape_X3DAppearanceNode.
        const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast (anEntry.first);
        const auto aGeometry    = opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (anEntry.first);
        if (!anAppearance.IsNull() || anEntry.second.TypeName() == "appearance") {
            if (!anAppearance.IsNull()) {
                aShape->SetAppearance (anAppearance);
            }
            VRMLRM_ProtoDriver_Wait<X3DShape_X3DAppearanceNode> (
                theContext, anEntry, aShape,
                [aSlot] (const opencascade::handle<X3DShape_X3DAppearanceNode>& theValue) { aSlot->SetAppearance (theValue); });
        } else if (!aGeometry.IsNull() || anEntry.second.TypeName() == "geometry") {
            if (!aGeometry.IsNull()) {
                aShape->SetGeometry (aGeometry);
            }
            VRMLRM_ProtoDriver_Wait<X3DRendering_X3DGeometryNode> (
                theContext, anEntry, aShape,
                [aSlot] (const opencascade::handle<X3DRendering_X3DGeometryNode>& theValue) { aSlot->SetGeometry (theValue); });
        }
    }
    return VRMLRM_Driver::NodeType (aShape.get());
}

VRMLRM_Driver::NodeType VRMLRM_ProtoDriver_Group (const std::vector<VRMLRM_ProtoDriver_Entry>& theEntries,
                                                  VRMLRM_ParserContext&                        theContext)
{
    // Without entries the instance gives a null node, not an empty group; the appearance and shape
    // wrappers return a node even then.
    if (theEntries.empty()) {
        return VRMLRM_Driver::NodeType();
    }
    const opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    for (const VRMLRM_ProtoDriver_Entry& anEntry : theEntries) {
        const VRMLRM_EntitySignature& aSignature = anEntry.second;
        if (aSignature.Keyword() == "USE") {
            // A USE first adds a null child to mark its place among its siblings, and WaitForChild
            // then registers the name. The node held in the entry is not looked at here, even when
            // it is set.
            aGroup->AddChildren (opencascade::handle<X3DCore_X3DChildNode>());
            if (!aSignature.Name().empty()) {
                VRMLRM_Helper::WaitForChild (theContext, aGroup, aSignature.Name(), aSignature.At());
            }
            continue;
        }
        // A node that cannot stand as a child, such as a lone Material after a Shape, fails the
        // cast and is left out.
        const auto aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast (anEntry.first);
        if (!aChild.IsNull()) {
            aGroup->AddChildren (aChild);
        }
    }
    return VRMLRM_Driver::NodeType (aGroup.get());
}

//! An IS that gives no value (one of an eventIn or eventOut, which have no
//! default, or of a name the interface does not declare) leaves the field
//! of the body at the node's default, as if it were not written: the field
//! name before it, at the end of theSource, is taken away, since alone it
//! would read as a field whose value does not read.
void VRMLRM_ProtoDriver_DropFieldName (std::string& theSource)
{
    // Walks back over the blanks, then over the word before them. For "Material { diffuseColor "
    // the end lands after the "r" and the start on the "d".
    size_t anEnd = theSource.size();
    while (anEnd > 0 && VRMLRM_Grammar::IsSpace (theSource[anEnd - 1])) {
        --anEnd;
    }
    if (anEnd == theSource.size()) {
        return; // "IS" inside a word: no field name stands before it
    }
    size_t aStart = anEnd;
    while (aStart > 0 && (VRMLRM_Grammar::IsAlnum (theSource[aStart - 1]) || theSource[aStart - 1] == '_')) {
        --aStart;
    }
    // Erases only a whole name: it starts with a letter or underscore and follows a gap, an
    // opening bracket or the start of the text. In "0.5 " the walk back stops at the point and
    // finds "5", so the number stays.
    if (aStart < anEnd && (VRMLRM_Grammar::IsAlpha (theSource[aStart]) || theSource[aStart] == '_')
        && (aStart == 0 || VRMLRM_Grammar::IsSpace (theSource[aStart - 1]) || VRMLRM_Grammar::IsSeparatorChar (theSource[aStart - 1])
            || theSource[aStart - 1] == '{' || theSource[aStart - 1] == '[')) {
        // The blanks after the name remain, so the text appended next does not run into what stood
        // before the name.
        theSource.erase (aStart, anEnd - aStart);
    }
}

} // namespace

std::shared_ptr<VRMLRM_ProtoDriver> VRMLRM_ProtoDriver::MakeProtoDriver (const StringType& theName, ViewType& theView)
{
    StringList anInterface, aPieces, anEvents;
    bool       hasInterface = false;
    VRMLRM_ParserHelper::ParseProtoDriver (theView, anInterface, aPieces, &anEvents, &hasInterface);
    const std::shared_ptr<VRMLRM_ProtoDriver> aDriver = std::make_shared<VRMLRM_ProtoDriver> (theName, anInterface, std::move (aPieces));
    // When the interface did not read whole, a name missing from it proves nothing, so no
    // undeclared IS is recorded.
    if (!hasInterface) {
        return aDriver;
    }
    // An IS of a name the interface does not declare gives no value: the
    // body's field keeps its default, which the reader tells.
    for (size_t i = 1; i < aDriver->myPieces.size(); i += 2) {
        const StringType& anIs = aDriver->myPieces[i];
        // Events have no default, so they are looked up in their own list; an IS of an event is
        // declared even though it gives no value.
        if (aDriver->myDefaults.count (anIs) != 0 || std::find (anEvents.begin(), anEvents.end(), anIs) != anEvents.end()) {
            continue;
        }
        // The body's field: the name that ends the text before the IS.
        const std::string aText (aDriver->myPieces[i - 1].c_str());
        size_t            anEnd = aText.size();
        while (anEnd > 0 && VRMLRM_Grammar::IsSpace (aText[anEnd - 1])) {
            --anEnd;
        }
        size_t aStart = anEnd;
        while (aStart > 0 && (VRMLRM_Grammar::IsAlnum (aText[aStart - 1]) || aText[aStart - 1] == '_')) {
            --aStart;
        }
        // A piece ending in "diffuseColor " before the name "col" gives "diffuseColor IS col";
        // when no word ends the piece, the result is "IS col".
        aDriver->myFirstUndeclared = (aStart < anEnd ? aText.substr (aStart, anEnd - aStart) + " " : std::string()) + "IS " + anIs.c_str();
        break;
    }
    return aDriver;
}

VRMLRM_ProtoDriver::VRMLRM_ProtoDriver (const StringType& theName, const StringList& theInterface, StringList&& thePieces)
    : myName (theName), myPieces (std::move (thePieces))
{
    // A name left without a default at the end of the list is ignored. For "a", "1", "a", "2" the
    // default of "a" stays "1", and the name enters myDefaultOrder once, so that list follows the
    // declaration without duplicates.
    for (size_t i = 0; i + 1 < theInterface.size(); i += 2) {
        if (myDefaults.emplace (theInterface[i], theInterface[i + 1]).second) {
            myDefaultOrder.push_back (theInterface[i]);
        }
    }
}

void VRMLRM_ProtoDriver::InitStatic()
{
    // Called for its effect alone: it makes the table exist before the first instance is parsed.
    VRMLRM_ProtoDriver_Kinds();
}

VRMLRM_ProtoDriver::StringList VRMLRM_ProtoDriver::GetDriverArgumetsId() const
{
    return myDefaultOrder;
}

std::string VRMLRM_ProtoDriver::GenerateSourceString (ViewType& theView) const
{
    ValueMap anActuals;
    // Moves theView past the instance body. No context takes part here, so the size of the
    // expansion is not checked as it is in Paste.
    VRMLRM_ParserHelper::ParseProtoEntity (myDefaultOrder, theView, anActuals);
    return BuildSourceString (anActuals);
}

const VRMLRM_ProtoDriver::StringType* VRMLRM_ProtoDriver::PieceText (size_t theIndex, const ValueMap& theActuals) const
{
    // Even pieces are literal body text, odd ones are names to look up: first among the instance's
    // values, then among the defaults. The pointer returned leads into this driver or into
    // theActuals, so it holds only while both stay unchanged.
    if (theIndex % 2 == 0) {
        return &myPieces[theIndex];
    }
    const auto anActual = theActuals.find (myPieces[theIndex]);
    if (anActual != theActuals.end()) {
        return &anActual->second;
    }
    const auto aDefault = myDefaults.find (myPieces[theIndex]);
    return aDefault != myDefaults.end() ? &aDefault->second : nullptr;
}

size_t VRMLRM_ProtoDriver::SourceSize (const ValueMap& theActuals) const
{
    size_t aSize = 0;
    for (size_t i = 0; i < myPieces.size(); ++i) {
        const StringType* aText = PieceText (i, theActuals);
        // A name without a value counts as nothing. BuildSourceString may also drop the field name
        // before it, so the built text can be shorter than this sum but not longer.
        const size_t      aPiece = aText ? aText->size() : 0;
        // The test subtracts instead of adding, so it cannot overflow itself. Once the sum reaches
        // SIZE_MAX it stays there, whatever pieces follow.
        aSize = aPiece > SIZE_MAX - aSize ? SIZE_MAX : aSize + aPiece;
    }
    return aSize;
}

std::string VRMLRM_ProtoDriver::BuildSourceString (const ValueMap& theActuals) const
{
    return BuildSourceString (theActuals, nullptr);
}

std::string VRMLRM_ProtoDriver::BuildSourceString (const ValueMap& theActuals, std::vector<ActualPlace>* thePlaces) const
{
    std::string aSource;
    for (size_t i = 0; i < myPieces.size(); ++i) {
        if (const StringType* aText = PieceText (i, theActuals)) {
            // Only values given by the instance are recorded, not defaults, which belong to the
            // declaration. The offset is taken before the text is appended, so it is where the
            // value begins.
            if (thePlaces && i % 2 == 1 && theActuals.count (myPieces[i]) > 0) {
                thePlaces->push_back ({ aSource.size(), aText->size(), &myPieces[i] });
            }
            aSource += *aText;
        } else {
            VRMLRM_ProtoDriver_DropFieldName (aSource);
        }
    }
    return aSource;
}

VRMLRM_Driver::NodeType VRMLRM_ProtoDriver::Parse (ViewType& theSource, VRMLRM_ParserContext& theContext) const
{
    const VRMLRM_ProtoDriver_KindMap&     aKinds = VRMLRM_ProtoDriver_Kinds();
    std::vector<VRMLRM_ProtoDriver_Entry> anEntries;
    VRMLRM_ProtoDriver_Kind               aKind = VRMLRM_ProtoDriver_None;
    while (!theSource.empty()) {
        // Kept to notice a round that consumes nothing; without that check, text that no reader
        // takes would keep the loop running forever.
        const size_t                 aBefore    = theSource.size();
        const VRMLRM_EntitySignature aSignature = VRMLRM_ParserHelper::ParseEntity (theSource);
        NodeType                     aNode;
        VRMLRM_Helper::ParseEntity (aSignature, theSource, theContext, aNode);
        // The first node of the body makes the instance what it is; the
        // nodes after it (a Material, say) must not turn a group of shapes
        // into an appearance that no shape takes.
        const auto aKnown = aKinds.find (aSignature.TypeName());
        // The type name counts even when no node came of it.
        if (aKnown != aKinds.end() && aKind == VRMLRM_ProtoDriver_None) {
            aKind = aKnown->second;
        }
        // A USE is kept with a null node as well, since the wrappers need its name and place to
        // register the reference.
        if (!aNode.IsNull() || aSignature.Keyword() == "USE") {
            anEntries.emplace_back (aNode, aSignature);
        }
        if (theSource.size() == aBefore && !theContext.PassOverStray (theSource)) {
            break;
        }
    }
    switch (aKind) {
        case VRMLRM_ProtoDriver_AppearancePart: return VRMLRM_ProtoDriver_Appearance (anEntries, theContext);
        case VRMLRM_ProtoDriver_ShapePart: return VRMLRM_ProtoDriver_Shape (anEntries, theContext);
        default: return VRMLRM_ProtoDriver_Group (anEntries, theContext);
    }
}

void VRMLRM_ProtoDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    // Cleared first, so an instance refused below leaves a null node and not the caller's earlier
    // one.
    theNode.Nullify();
    ValueMap                         anActuals;
    VRMLRM_ParserHelper::OriginMap   anOrigins;
    VRMLRM_ParserHelper::ParseProtoEntity (myDefaultOrder, theView, anActuals, &anOrigins);
    // The size is checked against the budget before the text is built: a
    // body that names a long value many times would take gigabytes.
    if (!theContext.EnterInstance (myName, SourceSize (anActuals))) {
        return;
    }
    std::vector<ActualPlace> aPlaces;
    const std::string        aSource = BuildSourceString (anActuals, &aPlaces);
    // The values the instance gives are text of the file (or of the body
    // around the instance): their DEF names are that text's.
    std::vector<VRMLRM_DEFContainer::OuterText> anOuterText;
    for (const ActualPlace& aPlace : aPlaces) {
        const auto anOrigin = anOrigins.find (*aPlace.myName);
        if (anOrigin != anOrigins.end()) {
            // These pointers lead into the buffer of aSource, which must be neither changed nor
            // destroyed while aNames is in use. A value of 5 characters at offset 20 covers the
            // range from 20 up to, but not including, 25.
            const char* const aBegin = aSource.data() + aPlace.myOffset;
            anOuterText.push_back ({ aBegin, aBegin + aPlace.mySize, anOrigin->second });
        }
    }
    ViewType             aView (aSource);
    VRMLRM_DEFContainer  aNames (std::move (anOuterText));
    // From here on, names defined or used in the body go to aNames; the container active before is
    // returned and kept for the way back.
    VRMLRM_DEFContainer& anOuter = theContext.SetDefinitions (aNames);
    theNode                      = Parse (aView, theContext);
    // Restored before aNames goes out of scope, since the context would otherwise be left with a
    // container that no longer exists.
    theContext.SetDefinitions (anOuter);
    // Closes the inner scope against the outer one while aSource, which the recorded places point
    // into, is still alive.
    aNames.CloseScope (anOuter);
    theContext.LeaveInstance();
}

} // namespace internal
} // namespace velto

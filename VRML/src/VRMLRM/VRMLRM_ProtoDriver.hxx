#ifndef _VRMLRM_ProtoDriver_HeaderFile
#define _VRMLRM_ProtoDriver_HeaderFile

#include <Base_String.hxx>
#include <VRMLRM_Driver.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <VeltoHash.hxx>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! One PROTO of a file: its body kept as text, cut at the IS references,
//! and the defaults of its fields. An instance is read by pasting its values
//! (or the defaults) into the body and reading that text like any node text;
//! the nodes it gives are wrapped into one appearance, shape or group,
//! by the kind of the last node type the body names.
class VELTO_EXPORT VRMLRM_ProtoDriver : public VRMLRM_Driver
{
public:
    typedef Base_String::StringType         StringType;
    typedef VRMLRM_ParserHelper::StringList StringList;
    typedef VRMLRM_ParserHelper::ValueMap   ValueMap;

    //! Reads the interface and body that follow a PROTO's name.
    static std::shared_ptr<VRMLRM_ProtoDriver> MakeProtoDriver (const StringType& theName, ViewType& theView);

    //! theInterface: name, default, name, default, ... (the first of a name
    //! stays); thePieces: text, field name, text, ..., text.
    VRMLRM_ProtoDriver (const StringType& theName, const StringList& theInterface, StringList&& thePieces);

    //! Builds the process-wide table of node kinds.
    static void InitStatic();

    const StringType& Name() const { return myName; }
    //! The IS of the body that names neither a field nor an event of the
    //! interface: "field IS name" of the first, empty for none; the field
    //! keeps its default.
    const std::string& FirstUndeclared() const { return myFirstUndeclared; }
    //! The field names the PROTO declares.
    StringList GetDriverArgumetsId() const;
    //! Reads an instance body and gives the PROTO's body with its values pasted in.
    std::string GenerateSourceString (ViewType& theView) const;
    //! The body with theActuals pasted in, defaults where the instance gave
    //! none, nothing for names not declared (events among them).
    std::string BuildSourceString (const ValueMap& theActuals) const;
    //! The length of BuildSourceString()'s text, computed without building it
    //! (SIZE_MAX when it does not fit).
    size_t SourceSize (const ValueMap& theActuals) const;
    //! The node a source text gives; null when it gives none.
    NodeType Parse (ViewType& theSource, VRMLRM_ParserContext& theContext) const;

    //! An instance refused by the context's expansion bounds reads its body
    //! and gives nothing.
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;

private:
    //! Where a value the instance gives stands in its text.
    struct ActualPlace
    {
        size_t            myOffset;
        size_t            mySize;
        const StringType* myName;
    };

    //! BuildSourceString(), and where each value of theActuals went in thePlaces.
    std::string BuildSourceString (const ValueMap& theActuals, std::vector<ActualPlace>* thePlaces) const;
    //! Piece theIndex of the body with theActuals pasted in; null for a
    //! name with neither a value nor a default.
    const StringType* PieceText (size_t theIndex, const ValueMap& theActuals) const;

private:
    StringType myName;
    StringList myPieces;
    std::unordered_map<StringType, StringType, VeltoHash<StringType>, VeltoEqual<StringType>> myDefaults;
    StringList myDefaultOrder;
    std::string myFirstUndeclared;
};

} // namespace internal
} // namespace velto

#endif

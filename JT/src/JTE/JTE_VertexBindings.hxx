#ifndef _JTE_VertexBindings_HeaderFile
#define _JTE_VertexBindings_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <ostream>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! The vertex bindings word of a shape: which vertex arrays exist (the
//! component counts inside each mask are the compressed arrays' business).
class VELTO_EXPORT JTE_VertexBindings
{
public:
    JTE_VertexBindings() : Value (0) {}
    explicit JTE_VertexBindings (unsigned long theValue) : Value (theValue) {}

    bool HasCoordinates() const { return (Value & 0x7ul) != 0; }
    bool HasNormals() const { return (Value & 0x8ul) != 0; }
    bool HasColors() const { return (Value & 0x30ul) != 0; }
    bool HasFlags() const { return (Value & 0x40ul) != 0; }
    //! Texture coordinate channel 0 to 7.
    bool HasTextureCoordinates (int theChannel) const
    {
        return theChannel >= 0 && theChannel < 8 && (Value & (0xFul << (8 + 4 * theChannel))) != 0;
    }
    //! Auxiliary vertex fields (JT 10 only).
    bool HasAuxiliaryFields() const { return (Value & 0x8000000000000000ul) != 0; }

    //! One U64.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    bool operator== (const JTE_VertexBindings& theOther) const { return Value == theOther.Value; }

public:
    unsigned long Value;
};

} // namespace internal
} // namespace velto

#endif

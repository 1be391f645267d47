#ifndef _JTE_UserDefinedPropertyAtomElement_HeaderFile
#define _JTE_UserDefinedPropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>
#include <vector>

namespace velto {
namespace internal {

//! A property atom of a type no reader knows: its type and bytes are kept and written back.
class VELTO_EXPORT JTE_UserDefinedPropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_UserDefinedPropertyAtomElement() {}
    explicit JTE_UserDefinedPropertyAtomElement (const JTBase_GUID& theType) : TypeIdentifier (theType) {}

    const JTBase_GUID& TypeId() const override { return TypeIdentifier; }

    //! The common part, the version number and the rest of the element's
    //! theDataLength bytes.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int theDataLength);

    //! The common part, the version number and the kept bytes; raises
    //! JTBase_WriteError when the bytes are of the other byte order.
    void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    DEFINE_STANDARD_RTTIEXT (JTE_UserDefinedPropertyAtomElement, JTE_BasePropertyAtomData)

public:
    JTBase_GUID       TypeIdentifier;
    std::vector<char> RawData;
    //! Byte order of RawData (1 big-endian); -1 for data made in memory.
    int               SourceByteOrder = -1;
};

} // namespace internal
} // namespace velto

#endif

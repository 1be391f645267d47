#ifndef _JTE_BasePropertyAtomData_HeaderFile
#define _JTE_BasePropertyAtomData_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>
#include <ostream>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! A property value: what every atom carries.
class VELTO_EXPORT JTE_BasePropertyAtomData : public JTBase_Element
{
public:
    JTE_BasePropertyAtomData() {}
    explicit JTE_BasePropertyAtomData (int theObjectId) : JTBase_Element (theObjectId) {}

    int BaseType() const override { return 5; }

    //! The common part after the framework's object id: version number,
    //! the object id of JT 8, the state flags.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    DEFINE_STANDARD_RTTIEXT (JTE_BasePropertyAtomData, JTBase_Element)

public:
    unsigned int StateFlags = 0;
};

} // namespace internal
} // namespace velto

#endif

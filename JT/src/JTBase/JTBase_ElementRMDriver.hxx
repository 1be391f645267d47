#ifndef _JTBase_ElementRMDriver_HeaderFile
#define _JTBase_ElementRMDriver_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>
#include <JTBase_RMDriver.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! Read driver of one element type. Concrete drivers call their base's
//! Paste first, so the common part (the object id of 9.0 and later files)
//! always comes first.
class VELTO_EXPORT JTBase_ElementRMDriver : public JTBase_RMDriver<opencascade::handle<JTBase_Element> >
{
public:
    //! Reads the common part only.
    virtual void Paste (binary_memory_ibuffer&                     theBuffer,
                        const JTBase_EntityParser&                 theParser,
                        const opencascade::handle<JTBase_Element>& theElement) const;

    //! The object id in 9.0 and later files; nothing before.
    static void DoPaste (binary_memory_ibuffer&                     theBuffer,
                         const JTBase_EntityParser&                 theParser,
                         const opencascade::handle<JTBase_Element>& theElement)
    {
        DoPaste (theBuffer, theParser, *theElement);
    }
    static void DoPaste (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTBase_Element& theElement);

    //! An element's own version number: U8 from 10.0 on, I16 in 9.x (its
    //! low byte is returned) and in 8.x when forced; nothing and 0 in 8.x.
    static unsigned char ParseVersionNumber (binary_memory_ibuffer&     theBuffer,
                                             const JTBase_EntityParser& theParser,
                                             bool                       theForce = false);
};

} // namespace internal
} // namespace velto

#endif

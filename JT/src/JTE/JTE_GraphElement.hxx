#ifndef _JTE_GraphElement_HeaderFile
#define _JTE_GraphElement_HeaderFile

#include <JTBase_Element.hxx>

#include <cstddef>

namespace velto {
namespace internal {

class JTDS_LSGGraphElementVisitor;

//! A node or attribute of the logical scene graph.
class VELTO_EXPORT JTE_GraphElement : public JTBase_Element
{
public:
    JTE_GraphElement() {}
    explicit JTE_GraphElement (int theObjectId) : JTBase_Element (theObjectId) {}

    virtual void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const = 0;

    //! Guards one step of a walk down the graph on the calling thread: a
    //! step onto an element already on the path (a ring, which only a
    //! damaged file has) is refused, and so is every step once a walk has
    //! made 16 million of them (a file whose shared subgraphs multiply the
    //! paths beyond reason), and so is a step below MaxDepth levels (the
    //! walk recurses: a file must not decide how deep the call stack
    //! grows). Each refusal is logged once per walk. Walks of
    //! different kinds (a visit, a units search started from a visitor) keep
    //! separate paths.
    class VELTO_EXPORT WalkGuard
    {
    public:
        enum Kind
        {
            Kind_Visit = 0,
            Kind_Units = 1
        };

        explicit WalkGuard (const JTBase_Element* theElement, Kind theKind = Kind_Visit);
        ~WalkGuard();
        WalkGuard (const WalkGuard&) = delete;
        WalkGuard& operator= (const WalkGuard&) = delete;

        bool IsAllowed() const { return myIsAllowed; }

        static constexpr size_t MaxSteps = size_t (1) << 24;
        static constexpr size_t MaxDepth = 1024;

    private:
        const JTBase_Element* myElement;
        Kind                  myKind;
        bool                  myIsAllowed;
    };

    DEFINE_STANDARD_RTTIEXT (JTE_GraphElement, JTBase_Element)
};

} // namespace internal
} // namespace velto

#endif

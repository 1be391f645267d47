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
    //! paths beyond reason), and so is a step below MaxDepth nodes (what is
    //! left out there is told at ERROR, as lost content). Each refusal is
    //! logged once per walk. Walks of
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

        //! The guard's step onto theElement for a walk that keeps its own
        //! path: true when allowed, each true to be matched by one Leave.
        static bool Enter (const JTBase_Element* theElement, Kind theKind = Kind_Visit);

        //! The step back from theElement after an allowed Enter.
        static void Leave (const JTBase_Element* theElement, Kind theKind = Kind_Visit);

        static constexpr size_t MaxSteps = size_t (1) << 24;
        //! Two nodes a level (an instance and the node it places) for 1,025
        //! levels, as deep as the STEP, XT and 3dm readers read, and 8 for
        //! the partition at the root and the nodes inside a part: our own
        //! file of a chain of 1,024 assemblies is read back whole. A visit
        //! walks without recursion; the units search recurses this deep.
        static constexpr size_t MaxDepth = 2 * 1025 + 8;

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

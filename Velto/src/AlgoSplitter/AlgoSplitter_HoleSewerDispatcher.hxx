#ifndef _AlgoSplitter_HoleSewerDispatcher_HeaderFile
#define _AlgoSplitter_HoleSewerDispatcher_HeaderFile

#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

//! Sends each hole to the sewer of its kind while the hole still fits its
//! shell (a primitive sewer returns a new shell, after which the piece's
//! other holes no longer do), and keeps the shell the last sewing returned.
class VELTO_EXPORT AlgoSplitter_HoleSewerDispatcher : public AlgoSplitter_HoleVisitor
{
public:
    void operator() (const AlgoSplitter_BoxHole& theHole) override;
    void operator() (const AlgoSplitter_BSplineBoundedHole& theHole) override;
    void operator() (const AlgoSplitter_ConeHole& theHole) override;
    void operator() (const AlgoSplitter_CylinderHole& theHole) override;
    void operator() (const AlgoSplitter_InnerWireBoundedHole& theHole) override;
    void operator() (const AlgoSplitter_MultiPlanarHole& theHole) override;
    void operator() (const AlgoSplitter_PlanarHole& theHole) override;
    void operator() (const AlgoSplitter_TorusHole& theHole) override;
    void operator() (const AlgoSplitter_WedgeHole& theHole) override;

    //! Null until a hole was sewn.
    const TopoDS_Shell& Result() const { return myResult; }

    //! Every edge of the hole's wire is still in its shell.
    static bool Fits (const AlgoSplitter_Hole& theHole);

private:
    TopoDS_Shell myResult;
};

} // namespace internal
} // namespace velto

#endif

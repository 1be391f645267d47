#ifndef _X3DGrouping_Switch_HeaderFile
#define _X3DGrouping_Switch_HeaderFile

#include <X3DGrouping_X3DGroupingNode.hxx>

namespace velto {
namespace internal {

//! The X3D Switch node. Walks visit every child whatever the choice: the
//! kit's consumers decide themselves what a choice means.
class VELTO_EXPORT X3DGrouping_Switch : public X3DGrouping_X3DGroupingNode
{
public:
    X3DGrouping_Switch() {}

    int WhichChoice() const { return myWhichChoice; }
    void SetWhichChoice (int theChoice) { myWhichChoice = theChoice; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGrouping_Switch, X3DGrouping_X3DGroupingNode)

private:
    int myWhichChoice = -1;
};

} // namespace internal
} // namespace velto

#endif

#include <Base_LostFaces.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorImplV2.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_String.hxx>

#include <Message_Gravity.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

std::vector<Base_LostFaces::Face> Base_LostFaces::Find (const TopoDS_Shape& theBody, Base_GeneratorV2& theGenerator,
                                                        const std::function<bool (const Standard_Transient*)>& theIsWritten)
{
    std::vector<Face>   aLost;
    TopTools_MapOfShape aTaken;
    int                 anIndex = 0;
    for (TopExp_Explorer anExp (theBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (!aTaken.Add (anExp.Current())) {
            continue;
        }
        ++anIndex;
        const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator.Impl().Result (anExp.Current());
        if (aBinder && theIsWritten (aBinder->Result().get())) {
            continue;
        }
        std::string aReason;
        if (aBinder && aBinder->HasMessages (Message_Fail)) {
            aReason = Base_String (aBinder->Messages (Message_Fail).Last()).Data();
        }
        aLost.push_back ({ anIndex, aReason });
    }
    return aLost;
}

} // namespace internal
} // namespace velto

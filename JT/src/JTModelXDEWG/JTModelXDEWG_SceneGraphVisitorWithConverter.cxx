/*
 * Passes each visited element to the converter together with its counterpart and a flag for the
 * first meeting. Counterpart looks in the memo and calls Map only on a miss, so an assembly met
 * twice gets one handle, with the flag true and then false.
 */
#include <JTModelXDEWG_SceneGraphVisitorWithConverter.hxx>

namespace velto {
namespace internal {

template <typename T>
opencascade::handle<Standard_Transient> JTModelXDEWG_SceneGraphVisitorWithConverter::Counterpart (const T& theElement, bool& theIsFirst)
{
    const auto anIt = myMemo.find (theElement);
    // Taken before the insertion below, after which the element would look as if it had been met
    // already.
    theIsFirst      = anIt == myMemo.end();
    if (!theIsFirst) {
        return anIt->second;
    }
    const opencascade::handle<Standard_Transient> aCounterpart = myConverter.Map (theElement);
    // A null counterpart is stored too, so Map is not asked again for that element.
    myMemo.emplace (theElement, aCounterpart);
    return aCounterpart;
}

void JTModelXDEWG_SceneGraphVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    bool                                          isFirst      = false;
    const opencascade::handle<Standard_Transient> aCounterpart = Counterpart (thePart, isFirst);
    myConverter (thePart, aCounterpart, isFirst);
}

bool JTModelXDEWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    bool                                          isFirst      = false;
    const opencascade::handle<Standard_Transient> aCounterpart = Counterpart (theAssembly, isFirst);
    return myConverter.VisitEnter (theAssembly, aCounterpart, isFirst);
}

void JTModelXDEWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    // Relies on VisitEnter having filled the entry: operator[] would add a null handle for an
    // unknown key.
    myConverter.VisitLeave (theAssembly, myMemo[theAssembly]);
}

bool JTModelXDEWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    bool                                          isFirst      = false;
    const opencascade::handle<Standard_Transient> aCounterpart = Counterpart (theInstance, isFirst);
    return myConverter.VisitEnter (theInstance, aCounterpart, isFirst);
}

void JTModelXDEWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    myConverter.VisitLeave (theInstance, myMemo[theInstance]);
}

} // namespace internal
} // namespace velto

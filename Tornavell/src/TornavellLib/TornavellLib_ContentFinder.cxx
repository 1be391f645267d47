/*
 * Walks the scene graph under the given roots, probes each part for geometry with a fresh visitor,
 * and words the tally of empty parts as one message. Results add up in the members and nothing
 * resets them, so a second Visit on the same object adds to the first; EmptyParts tells what has
 * been visited so far.
 */
#include <TornavellLib_ContentFinder.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <algorithm>

namespace velto {

namespace {

//! Whether a part holds geometry. Pending providers count as geometry:
//! running them here would convert every body of an import-only run; an
//! export that finds them empty says so itself.
struct TornavellLib_ContentFinder_Presence : public ModelData_Part::RepresentationVisitor
{
    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        const internal::ModelData_BRepRepresentationImpl* anImpl = theRep.Impl();
        // Get() is reached only when no provider is pending and a shape is there, so the order of
        // these tests keeps the check from starting a conversion.
        myIsFound = myIsFound || (anImpl && (anImpl->HasProviders() || (anImpl->HasShape() && theRep.Get().Size() > 0)));
    }
    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        internal::ModelData_PolyRepresentationImpl* anImpl = theRep.Impl();
        myIsFound = myIsFound || (anImpl && (anImpl->HasProviders() || (anImpl->HasNodes() && anImpl->Get (false).Size() > 0)));
    }

    bool myIsFound = false;
};

} // namespace

void TornavellLib_ContentFinder::Visit (const std::vector<ModelData_SceneGraphElement>& theRoots)
{
    // One wrapper serves all roots, so a part shared by two of them is counted once.
    ModelData_SceneGraphElementUniqueVisitor anOnce (*this);
    for (const ModelData_SceneGraphElement& aRoot : theRoots) {
        aRoot.Accept (anOnce);
    }
}

bool TornavellLib_ContentFinder::VisitEnter (const ModelData_Assembly&)
{
    myIsFound = true;
    // True lets the walk go on into the children, whose empty parts must still be counted.
    return true;
}

void TornavellLib_ContentFinder::operator() (const ModelData_Part& thePart)
{
    ++myNbParts;
    TornavellLib_ContentFinder_Presence aFinder;
    thePart.Accept (aFinder);
    const bool hasGeometry = aFinder.myIsFound;
    myIsFound              = myIsFound || hasGeometry;
    if (!hasGeometry) {
        const std::string aName = thePart.Name().ToUTF8().Data();
        // A repeated name is counted but listed once: two empty parts "a" among three give "2 of 3
        // parts hold no shape or mesh (a)".
        if (myEmpty.size() < THE_NAMED && std::find (myEmpty.begin(), myEmpty.end(), aName) == myEmpty.end()) {
            myEmpty.push_back (aName);
        }
        ++myNbEmpty;
        // Tested after the push, so the fifth name finds itself in the list; only a sixth distinct
        // name marks the list as cut.
        myIsCut = myIsCut || (myEmpty.size() == THE_NAMED && std::find (myEmpty.begin(), myEmpty.end(), aName) == myEmpty.end());
    }
}

std::string TornavellLib_ContentFinder::EmptyParts() const
{
    if (myNbEmpty == 0) {
        return std::string();
    }
    std::string aText = std::to_string (myNbEmpty) + " of " + std::to_string (myNbParts) + " parts hold no shape or mesh (";
    for (size_t i = 0; i < myEmpty.size(); ++i) {
        // Nameless parts share one empty entry, shown as a single "unnamed".
        aText += (i > 0 ? ", " : "") + (myEmpty[i].empty() ? std::string ("unnamed") : myEmpty[i]);
    }
    return aText + (myIsCut ? ", ...)" : ")");
}

} // namespace velto

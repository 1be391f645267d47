/*
 * An element visitor that tallies the roots of a model by kind; the totals are meant to be read
 * once the model's traversal is over.
 */
#ifndef _ModelData_RootCounter_HeaderFile
#define _ModelData_RootCounter_HeaderFile

#include <ModelData_Model.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Counts a model's roots by kind; it enters nothing, so only the roots
//! reach it.
class VELTO_EXPORT ModelData_RootCounter : public ModelData_Model::ElementVisitor
{
public:
    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

    size_t NumberOfParts() const { return myParts; }
    size_t NumberOfAssemblies() const { return myAssemblies; }
    size_t NumberOfInstances() const { return myInstances; }
    // Summed on each call, so it cannot drift from the separate counts: 3 parts, 1 assembly and 2
    // instances give 6.
    size_t NumberOfRoots() const { return myParts + myAssemblies + myInstances; }

private:
    // The counters are not reset between traversals, so using the same object for a second model
    // adds to the first totals.
    size_t myParts      = 0;
    size_t myAssemblies = 0;
    size_t myInstances  = 0;
};

} // namespace internal
} // namespace velto

#endif

/*
 * An abstract predicate with one overload per representation kind, so that a filter can decide
 * differently for B-Rep and polygonal data.
 */
#ifndef _ModelData_RepresentationFilter_HeaderFile
#define _ModelData_RepresentationFilter_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;

namespace internal {

//! Accepts or rejects representations (true: take it).
class VELTO_EXPORT ModelData_RepresentationFilter
{
public:
    // Virtual, so that a filter can be deleted through this base.
    virtual ~ModelData_RepresentationFilter();
    virtual bool operator() (const ModelData_BRepRepresentation& theRep) const = 0;
    virtual bool operator() (const ModelData_PolyRepresentation& theRep) const = 0;
};

} // namespace internal
} // namespace velto

#endif

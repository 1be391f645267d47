/*
 * Lets a filtered walk run unfiltered: the three overloads answer true without looking at their
 * argument, so a filter visitor built on it leaves each decision to the visitor it wraps.
 */
#ifndef _ModelData_SceneGraphElementAnyFilter_HeaderFile
#define _ModelData_SceneGraphElementAnyFilter_HeaderFile

#include <ModelData_SceneGraphElementFilter.hxx>

namespace velto {
namespace internal {

//! Accepts every element.
class VELTO_EXPORT ModelData_SceneGraphElementAnyFilter : public ModelData_SceneGraphElementFilter
{
public:
    bool operator() (const ModelData_Part&) const override { return true; }
    bool operator() (const ModelData_Assembly&) const override { return true; }
    bool operator() (const ModelData_Instance&) const override { return true; }
};

} // namespace internal
} // namespace velto

#endif

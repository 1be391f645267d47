#ifndef _ParaG_Helper_HeaderFile
#define _ParaG_Helper_HeaderFile

#include <ParaBase_Entity.hxx>

#include <memory>

namespace velto {
namespace internal {

class FACE;
class ParaBase_Model;

//! XT models made from parts of read models, for diagnosis.
class VELTO_EXPORT ParaG_Helper
{
public:
    //! A new model holding one sheet body made of a copy of the face: the
    //! far sides of its boundary edges become free, its vertices keep only
    //! its own halfedges. The source model is not changed.
    static std::shared_ptr<ParaBase_Model> CreateFileModelFromShape (opencascade::handle<FACE> theFace);
};

} // namespace internal
} // namespace velto

#endif

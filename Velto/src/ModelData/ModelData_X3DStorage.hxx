#ifndef _ModelData_X3DStorage_HeaderFile
#define _ModelData_X3DStorage_HeaderFile

#include <ModelData_DataStorage.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class X3DRendering_X3DGeometryNode;

//! Payload storage of the geometry of one polygonal vertex set: a point set,
//! line set, indexed face set or indexed triangle set of the X3D node layer.
//! Files of format version 505 and older carry no texture coordinates in
//! their face and triangle records.
//!
//! Reading refuses a record whose indices or attribute arrays reach beyond
//! what it holds, so a restored node never makes its users read outside its
//! arrays; writing a null node or a node of another type fails.
class VELTO_EXPORT ModelData_X3DStorage : public ModelData_DataStorage
{
public:
    //! Reading: Retrieve() makes the driver.
    ModelData_X3DStorage();

    //! Writing: stores the node at the level, with or without texture coordinates.
    ModelData_X3DStorage (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode,
                          ProcessingLevel theLevel, bool theWithTextures);

    //! The node written, or the node read; null without a driver.
    opencascade::handle<X3DRendering_X3DGeometryNode> Get() const;

protected:
    boost::shared_ptr<Driver> CreateDriver (Mode theMode) override;
};

} // namespace internal
} // namespace velto

#endif

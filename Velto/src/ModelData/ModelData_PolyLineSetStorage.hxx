#ifndef _ModelData_PolyLineSetStorage_HeaderFile
#define _ModelData_PolyLineSetStorage_HeaderFile

#include <ModelData_DataStorage.hxx>

class LDOM_Document;
class LDOM_Element;
class LDOM_Node;

namespace velto {

class ModelData_PolyLineSet;
class ModelData_PolyLine2dSet;

namespace internal {

//! Payload storage of one polyline set (T = ModelData_PolyLineSet or
//! ModelData_PolyLine2dSet), the geometry of PMI polyline outlines: a binary
//! record inside a blob, or readable "LineSet" / "LineSet2d" XML elements.
//! A record whose polylines need more points than it holds is refused.
template <typename T>
class VELTO_EXPORT ModelData_PolyLineSetStorage : public ModelData_DataStorage
{
public:
    //! Reading.
    ModelData_PolyLineSetStorage();

    //! Writing: a driver holding the set, at level 2.
    explicit ModelData_PolyLineSetStorage (const T& theSet);

    //! The driver's set; a null set without a driver.
    T Get() const;

    //! Appends the set's element to theParent; needs a set that is not null.
    bool StoreXML (LDOM_Document& theDocument, LDOM_Element& theParent) const;

    //! Reads a set from such an element into a new driver; false (and the
    //! old driver kept) for a node of another name or a set that does not fit.
    bool RetrieveXML (const LDOM_Node& theNode);

protected:
    boost::shared_ptr<Driver> CreateDriver (Mode theMode) override;
};

extern template class VELTO_EXPORT ModelData_PolyLineSetStorage<ModelData_PolyLineSet>;
extern template class VELTO_EXPORT ModelData_PolyLineSetStorage<ModelData_PolyLine2dSet>;

} // namespace internal
} // namespace velto

#endif

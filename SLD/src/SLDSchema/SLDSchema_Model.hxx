#ifndef _SLDSchema_Model_HeaderFile
#define _SLDSchema_Model_HeaderFile

#include <ModelData_Color.hxx>
#include <SLDSchema_File.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class SLDSchema_Reference;

//! One document in one configuration: a part when it places no component,
//! an assembly otherwise.
class VELTO_EXPORT SLDSchema_Model : public SLDSchema_BaseEntity
{
public:
    SLDSchema_Model();
    ~SLDSchema_Model() override;

    //! When the visitor enters it: its file, then its references in order.
    void Accept (SLDBase_EntityVisitor& theVisitor) override;

    int                                                   configurationId; //!< -1: the file's active one
    boost::intrusive_ptr<SLDSchema_File>                  file;            //!< null when none was named
    std::string                                           name;
    std::vector<boost::intrusive_ptr<SLDSchema_Reference> > references;    //!< document order
    std::unordered_map<std::string, ModelData_Color>      colors;          //!< by component name
};

} // namespace internal
} // namespace velto

#endif

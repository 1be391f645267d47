#ifndef _X3DCore_X3DNode_HeaderFile
#define _X3DCore_X3DNode_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>
#include <Base_NoCopy.hxx>
#include <Base_String.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <boost/intrusive_ptr.hpp>

#include <type_traits>
#include <utility>

namespace velto {
namespace internal {

class X3DBase_NodeVisitor;
class X3DCore_MetadataObjectNode;

//! Root of the in-memory X3D node model: the node's DEF name and metadata.
//! Nodes are kernel transients held by handle (or intrusive pointer) and are
//! never copied.
class VELTO_EXPORT X3DCore_X3DNode : public Standard_Transient, private Base_NoCopy
{
public:
    X3DCore_X3DNode();
    ~X3DCore_X3DNode() override;

    virtual void Accept (X3DBase_NodeVisitor& theVisitor) const = 0;

    //! The X3D DEF name; a writer gives a repeated node this name once and
    //! refers to it with USE afterwards.
    const Base_String& DEF() const { return myDEF; }
    void SetDEF (const Base_String& theName) { myDEF = theName; }

    const opencascade::handle<X3DCore_MetadataObjectNode>& Metadata() const { return myMetadata; }
    void SetMetadata (const opencascade::handle<X3DCore_MetadataObjectNode>& theMetadata);

    DEFINE_STANDARD_RTTIEXT (X3DCore_X3DNode, Standard_Transient)

protected:
    //! Visits the metadata node when there is one.
    void DoAccept (X3DBase_NodeVisitor& theVisitor) const;

private:
    Base_String                                     myDEF;
    opencascade::handle<X3DCore_MetadataObjectNode> myMetadata;
};

//! Creates a node on the heap and hands it to a kernel handle at once.
template <typename T, typename... Args>
inline opencascade::handle<T> make_handle (Args&&... theArgs)
{
    return opencascade::handle<T> (new T (std::forward<Args> (theArgs)...));
}

//! Creates a kernel transient and hands it to an intrusive pointer at once.
//! Restricted to kernel transients so that it never competes with the
//! factories of the kit's own handled objects.
template <typename T, typename... Args,
          typename = typename std::enable_if<std::is_base_of<Standard_Transient, T>::value>::type>
inline boost::intrusive_ptr<T> make_intrusive (Args&&... theArgs)
{
    return boost::intrusive_ptr<T> (new T (std::forward<Args> (theArgs)...));
}

} // namespace internal
} // namespace velto

#endif

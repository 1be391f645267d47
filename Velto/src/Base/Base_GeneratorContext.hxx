#ifndef _Base_GeneratorContext_HeaderFile
#define _Base_GeneratorContext_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

#include <initializer_list>
#include <string>

class Standard_Transient;
class Standard_Type;

namespace velto {
namespace internal {

class Base_HandledObject;

//! Base of a format's generator context: units, options and tolerances of
//! the job, whatever the format's drivers share.
class VELTO_EXPORT Base_GeneratorContext
{
public:
    //! What a Fail message about a source entity of the format tells beside
    //! its text: the record the entity is, named as the format's other
    //! messages name records ("Entity #12 (EDGE_CURVE)"), and what its
    //! failure loses ("the edge is lost"). A text that begins with
    //! OwnPrefix names a record itself and is told as it stands.
    struct Subject
    {
        std::string Name;
        std::string Loss;
        std::string OwnPrefix;
    };

    virtual ~Base_GeneratorContext() {}

    //! The subject of a data-model entity (STEP, IGES, IFC records); none by
    //! default: the text is told as it stands.
    virtual Subject HandledSubject (const Base_HandledObject&) const { return Subject(); }

    //! The same for an entity held as a kernel transient (ACIS, XT records).
    virtual Subject TransientSubject (const Standard_Transient&) const { return Subject(); }

    //! theText about theSubject as the log tells it: "Name: theText: Loss",
    //! the loss left out when theIsLost is false (the source keeps a result);
    //! theText itself when the subject has no name or theText names a record
    //! itself.
    static std::string Told (const Subject& theSubject, const std::string& theText, bool theIsLost);

    //! A kernel class of entity and what is lost with one that gave nothing.
    struct Kind
    {
        const opencascade::handle<Standard_Type>& Type;
        const char*                               Loss;
    };

    //! The loss of the first of theKinds theEntity is of, in their order;
    //! "what it holds is lost" for none.
    static const char* LossOf (const Standard_Transient& theEntity, std::initializer_list<Kind> theKinds);
};

}
}

#endif

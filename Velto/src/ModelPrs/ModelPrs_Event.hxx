#ifndef _ModelPrs_Event_HeaderFile
#define _ModelPrs_Event_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>
#include <memory>

namespace velto {
namespace internal {

//! Payload of a queued event. Concrete payloads derive from it; the record
//! only needs to destroy them.
class VELTO_EXPORT ModelPrs_EventImpl
{
public:
    virtual ~ModelPrs_EventImpl() = default;
};

//! The record carried by the view library's event queues (scene events and
//! viewport events). Copies share the payload, so an event keeps its data
//! alive until the last queue or handler has let go of it. Kind 0 means no
//! event (the dispatcher's stop mark).
struct ModelPrs_Event
{
    ModelPrs_Event() = default;

    explicit ModelPrs_Event (std::int32_t theKind,
                             std::shared_ptr<ModelPrs_EventImpl> theData = nullptr)
        : Kind (theKind), Data (std::move (theData))
    {}

    std::int32_t                        Kind = 0;
    std::shared_ptr<ModelPrs_EventImpl> Data;
};

} // namespace internal
} // namespace velto

#endif

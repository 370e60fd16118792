/*
 * Climbs the parent chain, starting at the object's parent, until an ancestor also implements
 * TrafficServerLink; the first hit wins, and running out of ancestors throws.
 */
#include "core/TrafficServerLink.h"

#include <stdexcept>

#include "core/AbstractObject.h"

namespace API {

TrafficServerLink& TrafficServerLink::above(const AbstractObject& object) {
    for (const AbstractObject* ancestor = object.ParentGet(); ancestor != nullptr; ancestor = ancestor->ParentGet()) {
        if (const auto* link = dynamic_cast<const TrafficServerLink*>(ancestor)) return const_cast<TrafficServerLink&>(*link);
    }
    throw std::runtime_error("There is no server");
}

}  // namespace API

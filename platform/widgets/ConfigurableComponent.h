#pragma once
// A component whose template fields are read through a FieldReader; fields nobody reads are errors.
// Subclasses override readFields() and call their base's readFields() first.

#include "platform/engine/Component.h"
#include "platform/widgets/FieldReader.h"

namespace engine {

class ConfigurableComponent : public Component {
protected:
    void configure(const platform::JsonValue& node) override {
        FieldReader reader(node, className());
        readFields(reader);
        reader.finish();
    }
    virtual void readFields(FieldReader& /*reader*/) {}
};

}  // namespace engine

/*
 * Reads a model as a tree of parts, refuses trees that cannot be built, and builds the figure on
 * demand. `ModelPart::Check` looks at one part by itself, while `Model::CheckUses` looks at the
 * whole tree, shared models included.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Core/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

/// `users` are the models that lead to this part.
void RefuseCircle(const ModelPart& part, std::vector<const Model*>& users) {
    // `users` holds only the chain from the root down to here, and the pop below takes each model
    // off again. So a model may use another twice side by side, but A using B using A is refused.
    if (part.use) {
        if (std::ranges::count(users, &*part.use) > 0) {
            throw DataException("use: the model {} ends up using itself", part.use->Name());
        }
        users.push_back(&*part.use);
        RefuseCircle(*part.use, users);
        users.pop_back();
    }
    for (const ModelPart& attached : part.parts) {
        RefuseCircle(attached, users);
    }
}

} // namespace

REGISTER_TYPE(Model, Asset);

void ModelPart::Describe(Fields<ModelPart>& fields) {
    fields.Add("shape", &ModelPart::shape);
    fields.Add("size", &ModelPart::size);
    fields.Add("radius", &ModelPart::radius);
    fields.Add("sides", &ModelPart::sides, 3, MOST_SIDES);
    fields.Add("rings", &ModelPart::rings, 1, MOST_RINGS);
    fields.Add("sharp", &ModelPart::sharp);
    fields.Add("faceted", &ModelPart::faceted);
    fields.Add("points", &ModelPart::points);
    fields.Add("path", &ModelPart::path);
    fields.Add("on", &ModelPart::on);
    fields.Add("wrap", &ModelPart::wrap);
    fields.Add("at", &ModelPart::at);
    fields.Add("turn", &ModelPart::turn);
    fields.Add("scale", &ModelPart::scale);
    fields.Add("mirror", &ModelPart::mirror);
    fields.Add("count", &ModelPart::count, 0, MOST_COPIES);
    fields.Add("step", &ModelPart::step);
    fields.Add("stepTurn", &ModelPart::stepTurn);
    fields.Add("color", &ModelPart::color);
    fields.Add("tone", &ModelPart::tone);
    fields.Add("lowColor", &ModelPart::lowColor);
    fields.Add("gloss", &ModelPart::gloss);
    fields.Add("glow", &ModelPart::glow);
    fields.Add("ink", &ModelPart::ink);
    fields.Add("bone", &ModelPart::bone);
    fields.Add("use", &ModelPart::use);
    fields.Add("parts", &ModelPart::parts);
    fields.AfterRead(&ModelPart::Check);
}

void ModelPart::Check() {
    if ((shape == Shape::Lathe && points.size() < 2) || (shape == Shape::Tube && path.size() < 2)) {
        throw DataException("a lathe's points and a tube's path need at least 2 entries");
    }
    // These limits hold for every shape, even one that does not read the list.
    if (points.size() > MOST_POINTS || path.size() > MOST_POINTS) {
        throw DataException("{}: a part has at most {} entries there", points.size() > MOST_POINTS ? "points" : "path",
                            MOST_POINTS);
    }
}

void Model::Describe(Fields<Model>& fields) {
    fields.Includes<ModelPart>();
    fields.AfterRead(&Model::CheckUses);
}

void Model::CheckUses() {
    std::vector<const Model*> users{this};
    // Comes before the size check, because a model within itself would have no finite size to
    // count.
    RefuseCircle(*this, users);
    CheckFigureSize(*this);
}

const Figure& Model::GetFigure() const {
    // The figure is kept once built, so later calls cost nothing. If building throws, nothing is
    // stored and the next call tries again.
    if (!_figure) {
        _figure = BuildFigure(*this);
    }
    return *_figure;
}

} // namespace Engine

#pragma once

#include "data/models/json_reader.h"

#include <QList>
#include <QString>

// One news article.
struct NewsModel {
  QString newsUrl; // address of the full article
  QString imageUrl;
  QString title;
  QString date; // publication date as sent

  static NewsModel fromJson(JsonValue json);
  bool operator==(const NewsModel&) const = default;
};

struct NewsResponse {
  QList<NewsModel> data;

  static NewsResponse fromJson(JsonValue json);
  bool operator==(const NewsResponse&) const = default;
};

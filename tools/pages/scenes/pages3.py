"""Pages 21 to 30: more animals, children at play, parties and journeys."""
import math

from book import scene
from drawing import STROKE, DETAIL, spline, cloud_path
